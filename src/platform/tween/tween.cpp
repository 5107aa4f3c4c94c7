/*
 * Makes tweens and steers them through handles. Every factory ends in `Custom`, which registers a
 * shared `TweenState` with the `TweenPlayer`; a handle points to that same state, so chained
 * setters change a tween that is already registered. The player then moves the state forward on
 * each update. A sequence is such a state too, with parts that it seeks itself.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_player.h"

namespace duskar {

Tween& Tween::SetEase(Ease ease) {
    if (IsActive()) _state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (IsActive()) _state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (IsActive()) {
        // Any negative count is endless, and 0 becomes 1, since `Seek` takes `loops - 1` as the
        // last loop.
        _state->loops = count < 0 ? FOREVER : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (IsActive()) _state->realTime = realTime;
    return *this;
}

// Runs after the delay and just before the start value is read, so it may still move the target.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (IsActive()) _state->onStart = std::move(callback);
    return *this;
}

// Runs after the new value is applied, and not when the time shown is unchanged.
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (IsActive()) _state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) _state->onComplete = std::move(callback);
    return *this;
}

// The new part starts where the longest part so far ends, inserted ones included. After parts of
// 0.3 and 0.5 seconds, the second starts at 0.3, and so does one joined next.
Tween& Tween::Append(const Tween& tween) {
    if (IsActive()) _state->lastAppendStart = _state->duration;
    return Join(tween);
}

// `AddPart` reads the part's length now, so its delay and loops must be set before it is added.
Tween& Tween::Join(const Tween& tween) {
    if (IsActive() && tween.IsActive()) _state->AddPart(_state->lastAppendStart, tween._state);
    return *this;
}

// Leaves `lastAppendStart` alone, so a later `Join` still lines up with the part appended last.
Tween& Tween::Insert(float atSeconds, const Tween& tween) {
    if (IsActive() && tween.IsActive()) _state->AddPart(atSeconds, tween._state);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    return IsActive() ? Append(Tweens::DelayedCall(*_state->target, seconds, {})) : *this;
}

// The part has no length, so what is appended next starts at the same moment, but is sought after
// it.
Tween& Tween::AppendCallback(std::function<void()> callback) {
    return IsActive() ? Append(Tweens::DelayedCall(*_state->target, 0, std::move(callback))) : *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill() {
    if (_state) _state->End();
}

void Tween::Complete() {
    if (!IsActive()) return;
    const auto state = _state;  // the callback may reassign this handle
    // Applies the final value and runs the callbacks; an endless tween has no end to seek.
    if (std::isfinite(state->Length())) state->Seek(state->Length());
    // `Seek` leaves a tween inside a sequence active, so it is ended here.
    state->End();
}

void Tween::SetPaused(bool paused) {
    if (IsActive()) _state->paused = paused;
}

namespace Tweens {
namespace {

using GetVector = Vec3 (Object::*)() const;
using SetVector = void (Object::*)(Vec3);

// Reads the whole vector again at each step and replaces one component, so tweens on different
// axes of one object can run together.
Tween Axis(Object& object, GetVector get, SetVector set, int axis, float end, float seconds) {
    const auto setAxis = [&object, get, set, axis](float value) {
        Vec3 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return To(
        object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, end, seconds);
}

Tween WorldAxis(Object& object, int axis, float end, float seconds) {
    const auto setAxis = [&object, axis](float value) {
        Vec2 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    };
    return To(
        object, [&object, axis] { return object.Position()[axis]; }, setAxis, end, seconds);
}

}  // namespace

// A negative length becomes 0, and such a tween finishes on the first update after its delay.
Tween Custom(const Tracked& target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    // Must come before the move below, which empties `state`.
    System::Get<TweenPlayer>().Add(state);
    return Tween(std::move(state));
}

// The start is known, so there is nothing to read in `begin`. `std::lerp` gives exactly `to` at 1
// and goes past it where a curve overshoots.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(target, seconds, {}, [from, to, set = std::move(set)](float t) { set(std::lerp(from, to, t)); });
}

Tween Move(Object& object, Vec2 end, float seconds) {
    return Property(object, &Object::Position, &Object::SetPosition, end, seconds);
}

Tween MoveX(Object& object, float end, float seconds) { return WorldAxis(object, 0, end, seconds); }
Tween MoveY(Object& object, float end, float seconds) { return WorldAxis(object, 1, end, seconds); }

Tween LocalMove(Object& object, Vec2 end, float seconds) {
    // `SetLocalPosition` has overloads for `Vec2` and `Vec3`, so the template arguments are
    // spelled out to choose the first.
    return Property<Object, GetVector, Object, Vec2>(object, &Object::LocalPosition, &Object::SetLocalPosition, end,
                                                     seconds);
}

Tween LocalMoveX(Object& object, float end, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, 0, end, seconds);
}

Tween LocalMoveY(Object& object, float end, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, end, seconds);
}

Tween Scale(Object& object, Vec3 end, float seconds) {
    return Property<Object, GetVector, Object, Vec3>(object, &Object::LocalScale, &Object::SetLocalScale, end, seconds);
}

Tween ScaleX(Object& object, float end, float seconds) {
    return Axis(object, &Object::LocalScale, &Object::SetLocalScale, 0, end, seconds);
}

Tween ScaleY(Object& object, float end, float seconds) {
    return Axis(object, &Object::LocalScale, &Object::SetLocalScale, 1, end, seconds);
}

Tween Rotate(Object& object, Vec3 end, float seconds, Turn turn) {
    // For the shortest way, the start is restated as the equal angles nearest to the end.
    const auto start = [&object, end, turn] {
        Vec3 angles = object.LocalEuler();
        // From 0 to 360 this makes a whole turn, where the shortest way would not move.
        if (turn == Turn::Full) return angles;
        // From 350 to 10 the difference is 20, so the start becomes -10 and the object turns 20
        // degrees forwards, not 340 back.
        for (int axis = 0; axis < 3; ++axis) angles[axis] = end[axis] - DeltaAngle(angles[axis], end[axis]);
        return angles;
    };
    return To(
        object, start, [&object](Vec3 angles) { object.SetLocalEuler(angles); }, end, seconds);
}

// Has no length until parts are added. Add them before the player's next update, at which an empty
// sequence without a delay already ends.
Tween Sequence(const Tracked& target) { return Custom(target, 0, {}, {}); }

// The callback takes the `OnComplete` slot, so setting that on the returned handle replaces it,
// and `Kill` drops it.
Tween DelayedCall(const Tracked& target, float seconds, std::function<void()> callback) {
    return Custom(target, seconds, {}, {}).OnComplete(std::move(callback));
}

void KillAll(const Tracked& target) { System::Get<TweenPlayer>().KillAll(target); }

}  // namespace Tweens
}  // namespace duskar
