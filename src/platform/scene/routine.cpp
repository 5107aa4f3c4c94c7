/*
 * Links nested routines into a chain that shares one `RoutineState`, whose `innermost` is the
 * coroutine to go on with. Awaiting a routine puts it there, and its end puts the caller back.
 * Neither resumes the other directly: each sets `handedOver` and returns control to whoever
 * resumed it.
 */
#include "platform/scene/routine.h"

#include "platform/scene/scheduler.h"

namespace duskar {

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

void Routine::await_suspend(Coroutine caller) const {
    RoutineState& state = *caller.promise().state;
    _coroutine.promise().state = &state;
    _coroutine.promise().caller = caller;
    state.innermost = _coroutine;
    state.handedOver = true;
}

void Routine::await_resume() const {
    // An exception in an awaited routine surfaces here, at the caller's `co_await`.
    if (const std::exception_ptr exception = _coroutine.promise().exception) std::rethrow_exception(exception);
}

void Routine::Return::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller to hand over to.
    if (!promise.caller) return;
    promise.state->innermost = promise.caller;
    promise.state->handedOver = true;
}

bool RoutineHandle::IsRunning() const { return _state && !_state->ended; }

void RoutineHandle::Stop() {
    // A copy, since this handle may itself be a local of the routine that ends.
    if (const auto state = _state) state->End();
}

void RoutineHandle::await_suspend(Routine::Coroutine waiting) const {
    if (IsRunning()) {
        Until([handle = *this] { return !handle.IsRunning(); }).await_suspend(waiting);
    } else {
        // The waiting routine is already suspended, so even with nothing to wait for it must be
        // marked to go on.
        waiting.promise().state->handedOver = true;
    }
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RoutineState& state = *waiting.promise().state;
    state.wait = _kind;
    state.waitFrame = Time::Frame();
    // `Seconds(0.5f)` at scaled time 3 wakes at 3.5.
    state.wakeTime = (_kind == Kind::RealSeconds ? Time::RealNow() : Time::Now()) + _seconds;
    state.condition = std::move(_condition);
}

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait PhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
Wait Seconds(float scaledSeconds) { return Wait(Wait::Kind::Seconds, scaledSeconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

}  // namespace duskar
