/*
 * Builds the animations of the two HUD badges as tween sequences, in which appended steps follow
 * one another and joined ones run beside the step before. Both badges share the same opening
 * flourish and closing fade, and differ in what comes between. The hard mode badge is set off by
 * the end of a phase banner, while the totem's waits for a call to its start method.
 */
#include "screens/hud/badges.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/flow/phase_name_manager.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace duskar {
namespace {

// 360 degrees is the same orientation as 0, so the full turn mode is needed to make the badge
// really go round.
Tween Spin(Object& badge, float seconds) {
    return Tweens::Rotate(badge, {0, 360, 0}, seconds, Tweens::Turn::Full).SetEase(Ease::OutSine);
}

/// The icon appears, swells as it spins, and rocks to rest.
Tween Flourish(Image& icon, float duration) {
    // The appended steps add up to 1.9 times the duration, since the spin runs within the
    // swelling: 3.8 s for a duration of 2.
    Object& badge = icon.GetObject();
    return Tweens::Sequence(icon)
        .Append(Tweens::Fade(icon, 1, 0.2f * duration))
        .Append(Tweens::Scale(badge, Vec3(1.5f), 0.5f * duration).SetEase(Ease::OutElastic))
        .Join(Spin(badge, 0.5f * duration))
        .Append(Tweens::Rotate(badge, {12.5f, 20.5f, 3.2f}, 0.5f * duration).SetEase(Ease::InOutSine))
        .Append(Tweens::Rotate(badge, {2.6f, -20.5f, 1.7f}, 0.5f * duration).SetEase(Ease::InOutSine))
        .Append(Tweens::Rotate(badge, Vec3(0), 0.2f * duration).SetEase(Ease::InOutSine));
}

void AppendFadeOut(Tween& sequence, Image& icon, float duration) {
    sequence.AppendInterval(0.7f * duration).Append(Tweens::Fade(icon, 0, 0.3f * duration));
}

}  // namespace

void HardmodeUI::Describe(Fields<HardmodeUI>& fields) {
    fields.Required("icon", &HardmodeUI::_icon);
    fields.Required("miniIcon", &HardmodeUI::_miniIcon);
    fields.Optional("duration", &HardmodeUI::_duration);
}

void HardmodeUI::Start() {
    // Without a banner manager nothing is subscribed, and the badge then waits for a direct call
    // to StartAnimation.
    if (const Ref<PhaseNameManager>& banner = PhaseNameManager::Instance) {
        banner->OnPhaseNameFinished.Subscribe(this, &HardmodeUI::PhaseNameManager_OnPhaseNameFinished);
    }
}

void HardmodeUI::PhaseNameManager_OnPhaseNameFinished() {
    // `_firstTime` turns true once the badge has been shown. A banner in the lobby or outside hard
    // mode returns before that and does not use up the showing.
    if (_firstTime || !GameManager::HardModeActive || DungeonPhaseManager::IsLobby()) return;
    _firstTime = true;
    StartAnimation();
}

void HardmodeUI::StartAnimation() {
    _miniIcon->SetAlpha(0);
    Object& badge = _icon->GetObject();
    // Size and position of the small icon are read as the sequence is built, so the badge flies to
    // where the icon was then.
    const Vec2 miniSize = _miniIcon->GetRectTransform().Size();
    const float flight = 0.3f * _duration;

    Tween sequence = Flourish(*_icon, _duration);
    sequence.Append(Tweens::Move(badge, _miniIcon->Position(), flight).SetEase(Ease::OutSine))
        .Join(
            Tweens::Property(_icon->GetRectTransform(), &RectTransform::Size, &RectTransform::SetSize, miniSize, flight)
                .SetEase(Ease::OutSine))
        .Join(Tweens::Scale(badge, Vec3(1), flight).SetEase(Ease::OutElastic))
        .AppendCallback([miniIcon = _miniIcon] { miniIcon->SetAlpha(1); });
    // The small icon is already visible beneath the badge by now, so the fade leaves it standing
    // in the same place.
    AppendFadeOut(sequence, *_icon, _duration);
}

void TotemIconUI::Describe(Fields<TotemIconUI>& fields) {
    fields.Required("icon", &TotemIconUI::_icon);
    fields.Optional("duration", &TotemIconUI::_duration);
}

void TotemIconUI::StartAnimation() {
    Object& badge = _icon->GetObject();
    // The sequence ends at scale 0, so a second showing would start from nothing without this
    // reset.
    badge.SetLocalScale(Vec3(1));
    _icon->SetAlpha(0);

    Tween sequence = Flourish(*_icon, _duration);
    sequence.Append(Tweens::Scale(badge, Vec3(2), 0.2f * _duration).SetEase(Ease::InOutElastic))
        .Append(Tweens::Scale(badge, Vec3(0), 0.5f * _duration).SetEase(Ease::OutElastic))
        .Join(Spin(badge, 0.5f * _duration));
    AppendFadeOut(sequence, *_icon, _duration);
}

}  // namespace duskar
