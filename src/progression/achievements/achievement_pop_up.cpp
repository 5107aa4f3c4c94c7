/*
 * Announces achievements one after another by sliding a single plate in and out. ShowPopUp fills
 * the plate and switches it on, a routine waits for the curtain, and a tween sequence then moves
 * the plate and ends in HidePopUp, which takes the next definition from the queue. The object's
 * own active flag doubles as the busy state, so it has to be changed in step with the queue.
 */
#include "progression/achievements/achievement_pop_up.h"

#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/utils/rects.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

/// The curtain hides whatever the pop-up would say while a scene changes.
bool CurtainIsOpen() {
    // Without a transition manager the curtain counts as open, so such a scene does not wait
    // forever.
    return !CloudTransitionManager::Instance || !CloudTransitionManager::Instance->IsShowingClouds();
}

}  // namespace

void AchievementPopUp::Describe(Fields<AchievementPopUp>& fields) {
    fields.Required("titleTextMesh", &AchievementPopUp::_titleTextMesh);
    fields.Required("descriptionTextMesh", &AchievementPopUp::_descriptionTextMesh);
    fields.Required("image", &AchievementPopUp::_image);
    fields.Optional("goDownDuration", &AchievementPopUp::_goDownDuration);
    fields.Optional("goDownEase", &AchievementPopUp::_goDownEase);
    fields.Optional("stayDuration", &AchievementPopUp::_stayDuration);
    fields.Optional("goUpDuration", &AchievementPopUp::_goUpDuration);
    fields.Optional("goUpEase", &AchievementPopUp::_goUpEase);
}

void AchievementPopUp::OnCreate() {
    // The authored height is kept before anything moves the plate, because AnimatePopUp sends it
    // back there.
    _startYPosition = GetRectTransform().AnchoredPosition().y;
    GetObject().SetActive(false);
}

void AchievementPopUp::ShowPopUp(const AchievementDefinition& definition) {
    if (IsShowing()) {
        _achievementsToShow.push(definition);
        return;
    }
    SetPopUpData(definition);
    // Switched on before the wait, so a request that arrives while the curtain is still closed
    // goes to the queue and does not overwrite these texts.
    GetObject().SetActive(true);
    StartRoutine(IAnimateOnceUncovered());
}

Routine AchievementPopUp::IAnimateOnceUncovered() {
    co_await Until(&CurtainIsOpen);
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(ActionType::Achievement);
    AnimatePopUp();
}

void AchievementPopUp::SetPopUpData(const AchievementDefinition& definition) const {
    _titleTextMesh->SetText(LocalizationSystem::GetLocalizedText(definition.NameKey()));
    _descriptionTextMesh->SetText(LocalizationSystem::GetLocalizedText(definition.DescriptionKey()));
    _image->SetSprite(definition.image);
}

void AchievementPopUp::AnimatePopUp() {
    RectTransform& rect = GetRectTransform();
    // With the default durations a plate takes 0.5 + 3 + 0.5 = 4 seconds, counted from the opening
    // of the curtain.
    Tweens::Sequence(*this)
        .Append(UtilsClass::DOMoveRect(rect, {0, 0}, _goDownDuration).SetEase(_goDownEase))
        .AppendInterval(_stayDuration)
        .Append(UtilsClass::DOMoveRect(rect, {0, _startYPosition}, _goUpDuration).SetEase(_goUpEase))
        .SetRealTime()
        .OnComplete([this] { HidePopUp(); });
}

void AchievementPopUp::HidePopUp() {
    // This has to come before ShowPopUp: while the plate counts as showing, the next definition
    // would go to the back of the queue again and nothing would appear.
    GetObject().SetActive(false);
    if (_achievementsToShow.empty()) return;

    const AchievementDefinition next = std::move(_achievementsToShow.front());
    _achievementsToShow.pop();
    ShowPopUp(next);
}

}  // namespace duskar
