/*
 * Drives small scenes through the engine a frame at a time and checks in which order objects,
 * components and events are called. Components append to the shared Probe::journal, and
 * TakeJournal hands it over and empties it, so a test first takes it once to drop the notes of its
 * setup. Stages and Stepper are components of their own for the frame order and the physics steps.
 * Start and destruction are put off until a frame runs, so their notes appear only after RunFrames
 * or engine->Frame.
 */
#include <set>

#include "platform/core/app_static.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "support/probe.h"

namespace duskar {
namespace {

using ObjectTest = ProbeTest;

// Keeps the delta time of each physics step, so that a test can check both how many steps ran and
// how long each was.
class Stepper : public Component {
public:
    std::vector<float> steps;

private:
    void FixedUpdate() override { steps.push_back(Time::Delta()); }
};

/// Notes each stage of a frame that reaches it, once.
class Stages : public Component {
public:
    void Note(std::string_view stage) {
        // A stage already in `seen` is not written again, which keeps the journal short although
        // tweens and physics steps may come many times. Clearing `seen` lets the next frame be
        // noted afresh.
        if (!seen.contains(std::string(stage))) Probe::journal.emplace_back(stage);
        seen.emplace(stage);
    }
    void Invoked() { Note("Invoke"); }
    std::set<std::string, std::less<>> seen;
    bool destroyLate = false;

private:
    /// Later than the first frame.
    static constexpr float INVOKE_SECONDS = 0.01f;

    void Start() override {
        Note("Start");
        // The three routines differ only in the wait they are given, so each notes the point of
        // the frame at which that wait resumes.
        StartRoutine(IEach(Ref(this), NextFrame, "NextFrame"));
        StartRoutine(IEach(Ref(this), PhysicsStep, "PhysicsStep"));
        StartRoutine(IEach(Ref(this), EndOfFrame, "EndOfFrame"));
        Invoke(&Stages::Invoked, INVOKE_SECONDS);
        Tweens::Value(*this, 0, 1, 1, [this](float) { Note("Tween"); });
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override {
        Note("LateUpdate");
        if (destroyLate) GetObject().Destroy();
    }
    void OnDestroy() override { Note("OnDestroy"); }

    // Static, with its parameters taken by value, so the routine's frame holds its own handle and
    // text after Start has returned. The loop has no end: the routine stops only when it is
    // dropped from outside.
    template <class Wait>
    static Routine IEach(Ref<Stages> self, Wait (*wait)(), std::string stage) {
        for (;;) {
            co_await wait();
            self->Note(stage);
        }
    }
};

// The mask has one bit for each frame hook, and only a hook that the class overrides sets its bit.
// An override that is added to or lost from either class stops the build here.
static_assert(FrameHooksOf<Probe>() == 1 << UPDATE_HOOK);
static_assert(FrameHooksOf<Stepper>() == 1 << FIXED_UPDATE_HOOK);

// B stands after A in the text, yet A's reference to it is filled in. Child is disabled, so it is
// created but not enabled, while the inactive Asleep is not even created until it is activated.
TEST_F(ObjectTest, ASceneCreatesAllThenEnablesAllThenStarts) {
    LoadSceneText(R"(objects:
      - {name: A, components: {Probe: {other: /B}}, children: [{name: Child, components: {Probe: {enabled: false}}}]}
      - {name: Asleep, active: false, components: {Probe: {}}}
      - {name: B, components: {Probe: {}}})");
    EXPECT_EQ(TakeJournal(), "A.OnCreate Child.OnCreate B.OnCreate A.OnEnable B.OnEnable");
    EXPECT_EQ(ProbeAt("A")->other, ProbeAt("B"));

    Scenes::FindPath("Asleep")->SetActive(true);
    ProbeAt("A/Child")->SetEnabled(true);
    EXPECT_EQ(TakeJournal(), "Asleep.OnCreate Asleep.OnEnable Child.OnEnable");
    RunFrames(2);
    // Start follows the order of enabling, not that of the tree: Child was enabled last and so
    // starts last, although it sits under A.
    EXPECT_EQ(TakeJournal(), "A.Start B.Start Asleep.Start Child.Start");

    Scenes::FindPath("A")->SetActive(false);
    RunFrames();
    Scenes::FindPath("A")->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "A.OnDisable Child.OnDisable A.OnEnable Child.OnEnable");
    // Two frames before the deactivation, none during it and one after it make 3. Start is not
    // repeated when the object comes back.
    EXPECT_EQ(ProbeAt("A/Child")->updates, 3);
}

// Killer is made first and so updates first; the two it destroys must then miss their own update
// in that same frame.
TEST_F(ObjectTest, DestructionWaitsForTheFrameToEndAndThenEmptiesHandles) {
    const Ref<Probe> killer = MakeProbe("Killer");
    const Ref<Probe> parent = MakeProbe("Parent");
    const Ref<Probe> child = MakeProbe("Child", &parent->GetObject());
    RunFrames();
    TakeJournal();

    killer->onUpdate = [&] {
        parent->GetObject().Destroy();
        // Child is already doomed through its parent. Destroying it again must not make its
        // OnDisable or OnDestroy come twice.
        child->GetObject().Destroy();
        child->Note("StillThere");
    };
    child->onUpdate = [] { ADD_FAILURE() << "updated after Destroy"; };
    RunFrames();
    EXPECT_EQ(TakeJournal(), "Child.StillThere Parent.OnDisable Child.OnDisable Parent.OnDestroy Child.OnDestroy");
    EXPECT_FALSE(parent || child);

    RunFrames();
    // In the third frame the hook runs again with handles that are now empty. The error is logged
    // under Killer's path, and its update still counts, so three frames give 3.
    ExpectError("/Killer (Probe): used an empty reference to Probe");
    EXPECT_EQ(killer->updates, 3) << "the game goes on";
}

TEST_F(ObjectTest, AFrameRunsItsStagesInOrder) {
    const Ref<Stages> stages = Object::Create("A")->AddComponent<Stages>();
    RunFrames();
    // Routines begun in Start resume in the next frame at the earliest, except the one that waits
    // for the end of this frame. The delayed call is not due yet either.
    EXPECT_EQ(TakeJournal(), "Start Update Tween LateUpdate EndOfFrame");

    stages->seen.clear();
    stages->destroyLate = true;
    // A frame as long as one fixed step makes a physics step certain to fall in it. Destroy is
    // called in LateUpdate, yet EndOfFrame is still reached before OnDestroy.
    engine->Frame(Time::FIXED_STEP);
    EXPECT_EQ(TakeJournal(), "FixedUpdate PhysicsStep Update NextFrame Invoke Tween LateUpdate EndOfFrame OnDestroy");
}

TEST_F(ObjectTest, AComponentComesByNameAndGoesAlone) {
    const Ref<Object> object = Object::Create("A");
    EXPECT_FALSE(object->AddComponent("NoSuchClass"));
    // The component is enabled at once but destroyed before a frame has run, so it never gets
    // Start. The object itself stays, with an empty list.
    object->AddComponent("Probe")->DestroyComponent();
    RunFrames();
    EXPECT_EQ(TakeJournal(), "A.OnCreate A.OnEnable A.OnDisable A.OnDestroy");
    EXPECT_TRUE(object->Components().empty());
}

TEST_F(ObjectTest, TransformsComposeAndSurviveAChangeOfParent) {
    const Ref<Object> parent =
        Spawn("{position: [1, 1], rotation: 90, scale: [2, 2, 0], children: [{name: C, position: [1, 0]}]}");
    const Ref<Object> child = parent->Find("C");
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 1),
    // which gives (1, 3).
    EXPECT_LT(Distance(child->Position(), {1, 3}), 1e-5f);

    parent->SetLocalScale({-2, 2});
    child->SetRotation(30);
    EXPECT_LT(Distance(child->Position(), {1, -1}), 1e-5f);
    // The negative x scale mirrors the child, so its local angle counts backwards: 90 - 60 = 30.
    // Its position becomes (-2, 0), then (0, -2), then (1, -1).
    EXPECT_FLOAT_EQ(child->LocalRotation(), 60);

    // Leaving the parent keeps the place in the world, so the local values take over the world
    // ones, the mirrored scale included.
    child->SetParent({});
    EXPECT_LT(Distance(child->LocalPosition(), {1, -1}), 1e-5f);
    EXPECT_FLOAT_EQ(child->LocalRotation(), 30);
    EXPECT_EQ(child->WorldScale(), Vec2(-2, 2));
}

TEST_F(ObjectTest, PhysicsStepsFollowScaledAndCappedTime) {
    const Ref<Stepper> stepper = Object::Create("A")->AddComponent<Stepper>();
    Time::SetScale(0.5f);
    RunSeconds(1.02f);
    // 1.02 seconds at half speed are 0.51 seconds of game time, which hold 25 whole steps. The
    // scale changes how many steps run, not their length.
    EXPECT_EQ(stepper->steps, std::vector(25, Time::FIXED_STEP));

    Time::SetScale(1);
    engine->Frame(30);
    // The frame of 30 seconds is capped and adds only five steps to the 25, instead of catching up
    // on the whole time.
    EXPECT_EQ(stepper->steps.size(), 30);
}

TEST_F(ObjectTest, ARaiseCallsThoseItHadUnlessTheirOwnerIsGone) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Tracked>();
    const Ref<Probe> first = MakeProbe("First");
    const Ref<Probe> removed = MakeProbe("Removed");
    const Ref<Probe> late = MakeProbe("Late");

    // The first listener changes the list while it is being raised, frees another listener's owner
    // and then throws. The others must still get their turn.
    event->Subscribe(first.Get(), [&](int value) {
        event->Unsubscribe(removed.Get(), &Probe::Count);
        event->Subscribe(late.Get(), &Probe::Count);
        doomed.reset();
        // In the second raise the event is destroyed in the middle of its own call. This has to
        // stay the last use of `event` here, and Late is still called afterwards.
        if (value == 2) event.reset();
        throw std::runtime_error("clumsy");
    });
    event->Subscribe(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });
    event->Subscribe(removed.Get(), &Probe::Count);
    event->Subscribe(removed.Get(), &Probe::Count);

    event->Raise(1);
    // Removed was subscribed twice but counts once, and Late, which joined during this raise, has
    // to wait for the next.
    EXPECT_EQ(std::pair(removed->count, late->count), std::pair(1, 0));
    event->Raise(2);
    EXPECT_EQ(std::pair(removed->count, late->count), std::pair(1, 1));
    ExpectError("/First (Probe): clumsy");
}

TEST_F(ObjectTest, AHeldBackSceneWaitsAndKeptObjectsOutliveTheChange) {
    options.scenes = {"zero", "one"};
    Launch();
    Assets::Define("scenes/one", "objects: [{name: New, components: {Probe: {}}}]");
    const Ref<Probe> old = MakeProbe("Old");
    // Kept hangs under Old, which goes with its scene. It gets neither OnDisable nor OnDestroy, so
    // keeping it also frees it from its parent's fate.
    const Ref<Probe> kept = MakeProbe("Kept", &old->GetObject());
    kept->GetObject().KeepAcrossScenes();
    Scenes::OnLoaded().Subscribe(kept.Get(), [&] { kept->Note("Loaded"); });

    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    RunFrames(5);
    // With activation held back, the load stops at READY_PROGRESS and stays undone however many
    // frames pass.
    EXPECT_EQ(load->progress, SceneLoad::READY_PROGRESS);
    EXPECT_FALSE(load->isDone);

    TakeJournal();
    load->allowActivation = true;
    RunFrames();
    // The old scene is gone before the new one is created, and OnLoaded is raised only once the
    // new objects are enabled.
    EXPECT_EQ(TakeJournal(), "Old.OnDisable Old.OnDestroy New.OnCreate New.OnEnable Kept.Loaded");
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);

    LoadScene("missing");
    ExpectError("scenes/missing");
    EXPECT_TRUE(Scenes::FindNamed("New")) << "a scene that cannot be read leaves the running one";
}

TEST_F(ObjectTest, ARelaunchStartsStaticsClocksAndRandomnessOver) {
    // A static local is initialised once in a process, so only the relaunch can bring it back from
    // 8 to 7.
    static AppStatic<int> launches{7};
    const int firstDraw = Random::Range(0, 1'000'000);
    launches = 8;
    // At scale 0 the game clock stands still while the real one runs on, so both the scale and the
    // real time have something to be reset from.
    Time::SetScale(0);
    RunFrames(3);

    Launch();
    EXPECT_EQ(launches, 7);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::RealNow(), 0);
    EXPECT_EQ(Random::Range(0, 1'000'000), firstDraw);
}

}  // namespace
}  // namespace duskar
