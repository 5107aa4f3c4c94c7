/*
 * Checks when routines resume, what ends them and how delayed calls live and die. The routines
 * note their progress in the journal through a Probe, so a missing note shows where one was
 * dropped. IOuter awaits IInner, which calls a given function between its two waits; tests use
 * that to end a routine from within itself. The times rest on frames of a sixtieth of a second,
 * the length that RunFrames uses.
 */
#include "support/probe.h"

namespace duskar {
namespace {

using RoutineTest = ProbeTest;

Routine IEveryWait(Ref<Probe> probe) {
    // Captures the parameter by reference, which holds because both live in the routine's frame.
    // The frame number in each note shows how long the wait took.
    const auto note = [&](const char* wait) { probe->Note(fmt::format("{}@{}", wait, Time::Frame())); };
    note("Begin");
    co_await EndOfFrame();
    note("EndOfFrame");
    co_await NextFrame();
    note("NextFrame");
    co_await Seconds(0.1f);
    note("Seconds");
    co_await RealSeconds(0.1f);
    note("RealSeconds");
    co_await Until([] { return true; });
    note("Until");
    co_await PhysicsStep();
    note("PhysicsStep");
}

// The function is called while the routine is running. RanOn shows that the code after it goes on
// to the next wait, and InnerEnd that the routine survived that wait.
Routine IInner(Ref<Probe> probe, std::function<void()> act) {
    co_await NextFrame();
    act();
    probe->Note("RanOn");
    co_await NextFrame();
    probe->Note("InnerEnd");
}

/// `held` shows when the routine's frame is freed.
Routine IOuter(Ref<Probe> probe, std::function<void()> act, [[maybe_unused]] std::shared_ptr<int> held = {}) {
    co_await IInner(probe, act);
    probe->Note("OuterEnd");
}

// Takes a handle to a routine started elsewhere, unlike IOuter, which owns the one it awaits.
Routine IAwait(Ref<Probe> probe, RoutineHandle other) {
    co_await other;
    probe->Note("Awaited");
}

TEST_F(RoutineTest, EachWaitGivesUpControlForItsTime) {
    const Ref<Probe> probe = MakeProbe("A");
    // A disabled component still runs its routines; only its own hooks fall silent.
    probe->SetEnabled(false);
    Time::SetScale(0.5f);
    TakeJournal();
    probe->StartRoutine(IEveryWait(probe));
    RunSeconds(1);
    // At half speed 0.1 seconds of game time take 12 frames, from 2 to 14, while 0.1 real seconds
    // take 6, up to 20. Until costs a frame even though its condition already holds.
    EXPECT_EQ(TakeJournal(),
              "A.Begin@0 A.EndOfFrame@1 A.NextFrame@2 A.Seconds@14 A.RealSeconds@20 A.Until@21 A.PhysicsStep@22");
}

TEST_F(RoutineTest, OneEndedFromInsideRunsToItsNextWaitAndIsDropped) {
    // Both are declared before the cases, whose functions capture them by reference and so see the
    // values set anew on each turn of the loop.
    Ref<Probe> probe;
    RoutineHandle handle;
    // Deactivating the object ends the routine, but disabling the component does not. Destruction
    // waits for the end of the frame, so RanOn comes before OnDisable, and a throw ends the inner
    // and outer routines at once.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"A.RanOn A.InnerEnd A.OuterEnd", [] {}},
        {"A.RanOn", [&] { handle.Stop(); }},
        {"A.RanOn", [&] { probe->StopAllRoutines(); }},
        {"A.OnDisable A.RanOn", [&] { probe->GetObject().SetActive(false); }},
        {"A.OnDisable A.RanOn A.InnerEnd A.OuterEnd", [&] { probe->SetEnabled(false); }},
        {"A.RanOn A.OnDisable A.OnDestroy", [&] { probe->GetObject().Destroy(); }},
        {"A.RanOn A.OnDisable A.OnDestroy", [&] { probe->DestroyComponent(); }},
        {"", [] { throw std::runtime_error("clumsy"); }},
    };
    for (const auto& [journal, act] : cases) {
        probe = MakeProbe("A");
        RunFrames();
        TakeJournal();
        const auto held = std::make_shared<int>();
        handle = probe->StartRoutine(IOuter(probe, act, held));
        RunFrames(3);
        EXPECT_EQ(TakeJournal(), journal);
        EXPECT_FALSE(handle.IsRunning());
        // Only the local pointer is left, so the routine's frame has been freed whichever way it
        // ended.
        EXPECT_EQ(held.use_count(), 1);
    }
    ExpectError("/A (Probe): clumsy");
}

TEST_F(RoutineTest, AStartedRoutineCanBeAwaitedAndNoneStartsOnAnInactiveObject) {
    const Ref<Probe> probe = MakeProbe("A");
    RunFrames();
    TakeJournal();
    const RoutineHandle inner = probe->StartRoutine(IInner(probe, [] {}));
    probe->StartRoutine(IAwait(probe, inner));
    RunFrames(2);
    // The inner routine has already ended, so this one runs through at once: its note is there
    // without another frame.
    probe->StartRoutine(IAwait(probe, inner));
    EXPECT_EQ(TakeJournal(), "A.RanOn A.InnerEnd A.Awaited A.Awaited");

    probe->GetObject().SetActive(false);
    // The handle that comes back is not running, and the body is never entered, as no further
    // Awaited is noted.
    EXPECT_FALSE(probe->StartRoutine(IAwait(probe, inner)).IsRunning());
    EXPECT_EQ(TakeJournal(), "A.OnDisable");
}

TEST_F(RoutineTest, ADelayedCallOutlivesDeactivationButNotItsComponent) {
    const Ref<Probe> probe = MakeProbe("A");
    probe->Invoke(&Probe::Count, 0.5f);
    probe->Invoke(&Probe::OnCreate, 0.5f);
    probe->CancelInvoke(&Probe::OnCreate);
    probe->GetObject().SetActive(false);
    // Half a second is 30 frames, so after 29 the call is still pending and the next frame makes
    // it. Being inactive does not hold it up.
    RunFrames(29);
    EXPECT_TRUE(probe->IsInvoking(&Probe::Count));
    RunFrames();
    EXPECT_EQ(probe->count, 1);

    probe->InvokeRepeating(&Probe::Count, 0, 0.3f);
    RunSeconds(1);
    // The repeats fall at 0, 0.3, 0.6 and 0.9 seconds, and these four join the one counted before.
    EXPECT_EQ(probe->count, 5);

    probe->Invoke(&Probe::OnCreate, 0.1f);
    probe->GetObject().Destroy();
    RunSeconds(1);
    EXPECT_EQ(TakeJournal(), "A.OnDisable A.OnDestroy");
}

TEST_F(RoutineTest, ASceneChangeFromInsideARaiseInsideARoutineLeavesNothingRunning) {
    Assets::Define("scenes/next", "objects: [{name: New, components: {Probe: {}}}]");
    const Ref<Probe> probe = MakeProbe("A");
    const Ref<Probe> listener = MakeProbe("B");
    probe->OnLevel.Subscribe(probe.Get(), [&] {
        // The scene is not replaced on the spot: A.RanOn is still noted after this call. B is
        // already marked for destruction when its own listener starts a routine, which must leave
        // no note.
        Scenes::Load("next");
        listener->GetObject().Destroy();
        probe->Invoke(&Probe::Count, 0.05f);
    });
    probe->OnLevel.Subscribe(listener.Get(), [&] { listener->StartRoutine(IOuter(listener, [] {})); });
    probe->StartRoutine(IOuter(probe, [&] { probe->OnLevel.Raise(1); }));
    RunFrames(10);
    EXPECT_EQ(
        TakeJournal(),
        "A.Start B.Start A.RanOn B.OnDisable B.OnDestroy A.OnDisable A.OnDestroy New.OnCreate New.OnEnable New.Start");
}

}  // namespace
}  // namespace duskar
