/*
 * Runs routines and delayed calls on behalf of components. `Start` runs a routine at once up to
 * its first wait; after that `Update` resumes it when its wait is over, or `Reach` does at a given
 * point of the frame. An ended routine stays in the list, marked, until the next `Update` drops
 * it.
 */
#include "platform/scene/scheduler.h"

#include <optional>

#include "platform/core/guarded.h"

namespace duskar {
namespace {

/// Keeps rounding from costing a frame when a wait is a whole number of frames long.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

// A routine may be ended from its own code or condition. Destroying the coroutine then would free
// what is still running, so it is only marked, and `Resume` or `IsDue` calls this again
// afterwards.
void RoutineState::End() {
    ended = true;
    if (executing || !root) return;
    condition = nullptr;
    std::exchange(root, {}).destroy();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->root = state->innermost = std::exchange(routine._coroutine, {});
    state->root.promise().state = state.get();

    // The owner knows the routine before it runs, so that its first stretch can already be stopped.
    std::erase_if(owner._routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner._routines.emplace_back(state);
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Resume(RoutineState& state) {
    state.condition = nullptr;
    state.executing = true;
    Routine::Coroutine ran;
    // A handover continues with the new `innermost` in the same frame. `ran` keeps the coroutine
    // that ran last, whose exception is looked at below.
    do {
        state.handedOver = false;
        ran = state.innermost;
        ran.resume();
    } while (state.handedOver && !state.ended);
    state.executing = false;

    if (const std::exception_ptr exception = ran.promise().exception) {
        Guarded(state.owner.Get(), [&] { std::rethrow_exception(exception); });
    }
    if (state.ended || state.root.done()) state.End();
}

// A wait is not due in the frame noted in `waitFrame`. With a wake time of 0.05, a clock at
// 0.049995 is already due. Kinds not listed here are left to `Reach`.
bool Scheduler::IsDue(RoutineState& state) {
    if (state.ended || state.waitFrame == Time::Frame()) return false;
    switch (state.wait) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return Time::Now() + TIME_TOLERANCE >= state.wakeTime;
        case Wait::Kind::RealSeconds: return Time::RealNow() + TIME_TOLERANCE >= state.wakeTime;
        case Wait::Kind::Condition: break;
        default: return false;
    }

    // Stays empty if the condition throws, which ends the routine.
    std::optional<bool> holds;
    state.executing = true;
    Guarded(state.owner.Get(), [&] { holds = state.condition(); });
    state.executing = false;
    if (!holds || state.ended) state.End();
    return !state.ended && *holds;
}

void Scheduler::Update() {
    // The count is fixed beforehand: routines started meanwhile have had their first stretch in
    // `Start`. Indices stay valid when the vector grows.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (IsDue(state)) Resume(state);
    }
    std::erase_if(_routines, [](const auto& state) { return state->ended; });
    MakeDueCalls();
}

void Scheduler::Reach(Wait::Kind point) {
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (!state.ended && state.wait == point) Resume(state);
    }
}

void Scheduler::MakeDueCalls() {
    const double now = Time::Now() + TIME_TOLERANCE;
    for (size_t i = 0, count = _calls.size(); i < count; ++i) {
        DelayedCall& call = *_calls[i];
        if (!call.pending || call.dueTime > now) continue;
        // Settled before the call, so that a change the method makes to `pending` lasts. A call
        // due at 2.0 with period 0.5 is next due at 2.5, and is made at most once per pass.
        call.pending = call.period > 0;
        call.dueTime += call.period;
        Guarded(call.owner.Get(), [&] { call.call(*call.owner, call.method); });
    }
    std::erase_if(_calls, [](const auto& call) { return !call->pending; });
}

}  // namespace duskar
