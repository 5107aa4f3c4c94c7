#pragma once

#include <functional>
#include <memory>

#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace duskar {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a tween or a sequence, which plays by itself from the moment it is made. It belongs to its target and
/// ends, without its callback, when the target is gone. Every call on an empty or ended handle does nothing.
///
///     Tweens::Scale(card, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetRealTime().OnComplete([this] { Deal(); });
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless set. A sequence has no ease of its own.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `count` plays in all, or `FOREVER`.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Plays on real time, and so while the time scale is 0. Inside a sequence, the sequence decides.
    Tween& SetRealTime(bool realTime = true);

    // Each replaces the callback set before. One that captures a component other than the target captures a `Ref`.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Sequences only. The tween given stops playing by itself; its delay and loops count as part of its length.
    Tween& Append(const Tween& tween);
    /// Starts together with the tween appended last.
    Tween& Join(const Tween& tween);
    Tween& Insert(float atSeconds, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Ends it where it stands, without its callback.
    void Kill();
    /// Jumps to the end and runs the callback. An endless tween is killed instead.
    void Complete();
    void SetPaused(bool paused);

private:
    std::shared_ptr<TweenState> _state;
};

/// Makes tweens. One that is given no start value reads it when it starts, after its delay.
namespace Tweens {

/// Calls `begin` once, then `apply` with the eased progress.
Tween Custom(const Tracked& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

template <class V, class Getter, class Setter>
Tween To(const Tracked& target, Getter get, Setter set, V end, float seconds) {
    auto start = std::make_shared<V>();
    return Custom(
        target, seconds, [start, get] { *start = get(); },
        [start, set, end](float t) { set(t == 1 ? end : *start + (end - *start) * t); });
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

/// In the world.
Tween Move(Object& object, Vec2 end, float seconds);
Tween MoveX(Object& object, float end, float seconds);
Tween MoveY(Object& object, float end, float seconds);
Tween LocalMove(Object& object, Vec2 end, float seconds);
Tween LocalMoveX(Object& object, float end, float seconds);
Tween LocalMoveY(Object& object, float end, float seconds);
Tween Scale(Object& object, Vec3 end, float seconds);
Tween ScaleX(Object& object, float end, float seconds);
Tween ScaleY(Object& object, float end, float seconds);

enum class Turn { Shortest, Full };
/// To local Euler angles.
Tween Rotate(Object& object, Vec3 end, float seconds, Turn turn = Turn::Shortest);

/// Any value that `target` offers as a getter and a setter, such as a size or a group's alpha.
template <class T, class Getter, class Class, class V>
Tween Property(T& target, Getter get, void (Class::*set)(V), std::remove_cvref_t<V> end, float seconds) {
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](V value) { (target.*set)(value); }, end,
        seconds);
}

/// For whatever has `GetColor` and `SetColor`.
template <class T>
Tween Tint(T& target, Color end, float seconds) {
    return Property(target, &T::GetColor, &T::SetColor, end, seconds);
}

template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    return To(
        target, [&target] { return target.GetColor().a; },
        [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha, seconds);
}

Tween Sequence(const Tracked& target);
Tween DelayedCall(const Tracked& target, float seconds, std::function<void()> callback);

/// Kills every tween of that target, inside sequences too.
void KillAll(const Tracked& target);

}  // namespace Tweens
}  // namespace duskar
