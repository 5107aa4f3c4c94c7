/*
 * Turns one preset and one object into a running tween. Of copies the preset and swaps its ends if
 * asked, the caller may then change the copy, and Play makes the jump and builds the tween.
 * TowardsEnd and JumpTo switch over the same animation types, so a new type needs a case in both.
 */
#include "framework/ui_toolkit/tweeners/tween_step.h"

#include <stdexcept>

#include "platform/ui/canvas_group.h"

namespace duskar::Varnis {
namespace {

using enum UIAnimationType;

Tween Timed(Tween tween, const PresetTweenerSO& preset) {
    return tween.SetEase(preset.easeType).SetDelay(preset.delay);
}

/// To one side, to the other, and back.
Tween Shake(Object& object, const PresetTweenerSO& preset) {
    // Read after the jump in Play, so with `startPositionOffset` home is `from`. A home x of 100
    // and a `to` x of 10 give 110, 90, then 100. Each move takes the full duration and delay: 0.1
    // without a delay makes 0.3 seconds.
    const Vec2 home = object.LocalPosition();
    return Tweens::Sequence(object)
        .Append(Timed(Tweens::LocalMoveX(object, home.x + preset.to.x, preset.duration), preset))
        .Append(Timed(Tweens::LocalMoveX(object, home.x - preset.to.x, preset.duration), preset))
        .Append(Timed(Tweens::LocalMove(object, home, preset.duration), preset));
}

Tween TowardsEnd(const TweenStep& step) {
    Object& object = step.object;
    const Vec3 end = step.preset.to;
    const float seconds = step.preset.duration;
    switch (step.preset.animationType) {
        case MoveTransform:
        // Play hands `MoveUnits` to Shake before it gets here, so this serves `MoveTransform`.
        case MoveUnits: return Tweens::LocalMove(object, end, seconds);
        case MoveLocalX: return Tweens::LocalMoveX(object, end.x, seconds);
        case MoveLocalY: return Tweens::LocalMoveY(object, end.y, seconds);
        case Scale: return Tweens::Scale(object, end, seconds);
        case ScaleX: return Tweens::ScaleX(object, end.x, seconds);
        case ScaleY: return Tweens::ScaleY(object, end.y, seconds);
        case Rotation: return Tweens::Rotate(object, end, seconds, step.turn);
        case Fade:
            return Tweens::Property(*object.GetOrAddComponent<CanvasGroup>(), &CanvasGroup::Alpha,
                                    &CanvasGroup::SetAlpha, end.x, seconds);
        case Size:
            return Tweens::Property(RectTransform::Of(object), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                                    Vec2(end), seconds);
    }
    return {};
}

}  // namespace

TweenStep TweenStep::Of(Object& object, const PresetTweenerSO* preset, bool swapped) {
    if (!preset) throw std::logic_error("a tweener has no preset for " + object.Path());
    TweenStep step{object, *preset};
    // Swaps only the copy. A scale from 0.8 to 1 with a jump then jumps to 1 and shrinks to 0.8,
    // and a shake takes its width from `from`.
    if (swapped) std::swap(step.preset.from, step.preset.to);
    return step;
}

void TweenStep::JumpTo(Vec3 value) const {
    switch (preset.animationType) {
        case MoveTransform:
        case MoveUnits: return object.SetLocalPosition(Vec2(value));
        // The types for one axis read the other back from the object, so it stays as it stands.
        case MoveLocalX: return object.SetLocalPosition(Vec2(value.x, object.LocalPosition().y));
        case MoveLocalY: return object.SetLocalPosition(Vec2(object.LocalPosition().x, value.y));
        case Scale: return object.SetLocalScale(value);
        case ScaleX: return object.SetLocalScale(Vec2(value.x, object.LocalScale().y));
        case ScaleY: return object.SetLocalScale(Vec2(object.LocalScale().x, value.y));
        case Rotation: return object.SetLocalEuler(value);
        case Fade: return object.GetOrAddComponent<CanvasGroup>()->SetAlpha(value.x);
        case Size: return RectTransform::Of(object).SetSizeDelta(value);
    }
}

Tween TweenStep::Play() const {
    if (preset.startPositionOffset) JumpTo(preset.from);
    // Returns before the loop settings are read, so a shake runs once.
    if (preset.animationType == MoveUnits) return Shake(object, preset);

    Tween tween = Timed(TowardsEnd(*this), preset);
    if (preset.loop || preset.pingpong) {
        tween.SetLoops(Tween::FOREVER, preset.pingpong ? LoopType::Yoyo : LoopType::Restart);
    }
    return tween;
}

}  // namespace duskar::Varnis
