/*
 * Fills the boss card and carries out the two cues of its animation. SetProperties puts the card
 * in its opening colours and switches it on, ShowOverBGColor tints the covering image, and
 * HideOverBG fades both backgrounds and hands control back to BossManagerUI.
 */
#include "screens/boss/boss_presentation.h"

#include "entities/profile/entity_profile_so.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "screens/boss/boss_manager_ui.h"

namespace duskar {

void BossPresentation::Describe(Fields<BossPresentation>& fields) {
    fields.Required("bossNameTxt", &BossPresentation::_bossNameTxt);
    fields.Required("bossSubTxt", &BossPresentation::_bossSubTxt);
    fields.Required("bgImage", &BossPresentation::_bgImage);
    fields.Required("overBGImage", &BossPresentation::_overBGImage);
    fields.Required("characterImage", &BossPresentation::_characterImage);
    fields.Optional("toColorDuration", &BossPresentation::_toColorDuration);
    fields.Optional("fadeDuration", &BossPresentation::_fadeDuration);
    fields.Action("ShowOverBGColor", &BossPresentation::ShowOverBGColor);
    fields.Action("HideOverBG", &BossPresentation::HideOverBG);
}

void BossPresentation::OnCreate() {
    Instance = this;
    GetObject().SetActive(false);
}

void BossPresentation::SetProperties(const BossProfileSO& profile) {
    // Kept because ShowOverBGColor reads the card's colour later, so the profile must outlive the
    // card's animation.
    _bossProfileSO = &profile;
    // A name, the same in every language; the subtitle says what the boss is.
    _bossNameTxt->SetText(profile.name);
    _bossSubTxt->SetText(LocalizationSystem::GetLocalizedText(profile.bossSubnameKey));
    _characterImage->SetSprite(profile.bossSplashArt);
    _characterImage->GetRectTransform().SetPivot(profile.pivotSplashArt);
    _characterImage->GetObject().SetLocalScale(profile.scaleSplashArt);
    // HideOverBG leaves both images transparent and the upper one tinted, so a second boss needs
    // the opening colours set again.
    _bgImage->SetColor(Color::Black());
    _overBGImage->SetColor(Color::White());
    GetObject().SetActive(true);
}

void BossPresentation::ShowOverBGColor() {
    _overBGImage->SetBlocksPointer(true);
    Tweens::Tint(*_overBGImage, _bossProfileSO->bossColorCard, _toColorDuration);
}

void BossPresentation::HideOverBG() {
    _overBGImage->SetBlocksPointer(false);
    // Join runs the second fade alongside the first: at 0.4 seconds each, the introduction ends
    // after 0.4 seconds, not 0.8.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*_overBGImage, 0, _fadeDuration))
        .Join(Tweens::Fade(*_bgImage, 0, _fadeDuration))
        .OnComplete([] { BossManagerUI::Instance->EndPresentation(); });
}

}  // namespace duskar
