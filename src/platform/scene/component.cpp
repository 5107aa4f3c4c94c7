/*
 * Acts on what a component asks for itself: being switched on or off, removal, routines and
 * delayed calls. Each request is recorded in the component and then handed to the world or the
 * scheduler. Delayed calls are shared with the scheduler, so cancelling one only clears its
 * `pending` flag.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace duskar {

Component::Component() = default;

Component::~Component() {
    StopAllRoutines();
    CancelAllInvokes();
}

std::string Component::DebugName() const {
    return fmt::format("{} ({})", _object ? _object->Path() : "", TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    // A component on its way out can still be disabled, but not enabled again.
    if (enabled == _enabled || (enabled && _beingDestroyed)) return;
    _enabled = enabled;
    _object->NoteStructureChange();
    World::Current().Refresh(*this);
}

void Component::DestroyComponent() {
    if (!std::exchange(_beingDestroyed, true)) World::Current().QueueDestruction(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->IsActive()) return System::Get<Scheduler>().Start(*this, std::move(routine));
    Log::Warning("{}: a routine cannot start on an inactive object", DebugName());
    return {};
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    // The list is emptied first, so that changes to `_routines` during a `Stop` cannot disturb the
    // loop.
    for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Schedule(MemberKey method, float seconds, float period, void (*call)(Component&, MemberKey)) {
    // Cancelled calls stay listed until this sweep.
    std::erase_if(_delayedCalls, [](const auto& delayed) { return !delayed->pending; });
    // `Invoke(method, 2)` at time 10 is due at 12, with period 0.
    _delayedCalls.push_back(
        std::make_shared<DelayedCall>(DelayedCall{this, method, call, Time::Now() + seconds, period}));
    System::Get<Scheduler>().Add(_delayedCalls.back());
}

void Component::CancelInvoke(MemberKey method) {
    for (const auto& delayed : _delayedCalls) {
        if (delayed->method == method) delayed->pending = false;
    }
}

void Component::CancelAllInvokes() {
    for (const auto& delayed : _delayedCalls) delayed->pending = false;
}

bool Component::IsInvoking(MemberKey method) const {
    return std::ranges::any_of(_delayedCalls,
                               [&](const auto& call) { return call->pending && call->method == method; });
}

void Component::WatchTransform() {
    // Listed once at most, so a move never calls `OnMoved` twice.
    if (std::ranges::count(_object->_watchers, this) == 0) _object->_watchers.push_back(this);
}

}  // namespace duskar
