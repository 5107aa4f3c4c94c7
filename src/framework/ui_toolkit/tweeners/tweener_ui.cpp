/*
 * Plays a single preset, or sets its end value at once. Play adjusts the type and the turn on the
 * step's copy, so the shared preset stays as authored. The base keeps the returned tween and hangs
 * the callback on it.
 */
#include "framework/ui_toolkit/tweeners/tweener_ui.h"

#include "framework/ui_toolkit/tweeners/tween_step.h"
#include "platform/assets/fields.h"

namespace duskar::Varnis {

void TweenerUI::Describe(Fields<TweenerUI>& fields) {
    TweenerUIBase::Describe(fields);
    fields.Optional("objectToAnimate", &TweenerUI::_objectToAnimate);
    fields.Required("presetTweener", &TweenerUI::_presetTweener);
}

void TweenerUI::OnCreate() {
    // Placing is for `MoveTransform` alone and happens once: a preset given later by SetPreset
    // does not place the object.
    if (!_presetTweener || _presetTweener->startPositionOffset) return;
    if (_presetTweener->animationType == UIAnimationType::MoveTransform) {
        ObjectToAnimate().SetLocalPosition(_presetTweener->from);
    }
}

TweenerUIBase& TweenerUI::SetPreset(const PresetTweenerSO* presetTweenerSO) {
    _presetTweener = presetTweenerSO;
    return *this;
}

TweenerUI& TweenerUI::Instant(bool value) {
    _instant = value;
    return *this;
}

TweenerUI& TweenerUI::ForceReset() {
    Stop();
    return *this;
}

std::vector<Tween> TweenerUI::Play(bool /*hiding*/) {
    TweenStep step = TweenStep::Of(ObjectToAnimate(), _presetTweener, IsSwapped());
    UIAnimationType& type = step.preset.animationType;
    if (type == UIAnimationType::MoveUnits) return {};
    // Both axes then count, so the y of a `ScaleX` preset is applied as well.
    if (type == UIAnimationType::ScaleX || type == UIAnimationType::ScaleY) type = UIAnimationType::Scale;
    step.turn = Tweens::Turn::Shortest;

    if (!_instant) return {step.Play()};
    step.JumpTo(step.preset.to);
    // Exists to carry the callback: with an empty list, an instant `Disable()` would not
    // deactivate its object.
    return {Tweens::DelayedCall(*this, 0, {})};
}

}  // namespace duskar::Varnis
