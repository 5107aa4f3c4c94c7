/*
 * Shows the achievements as a list of rows filtered by tabs, and stops the game while it is open.
 * Once the statistics are ready, `InitializeAchievements` binds one row to each achievement by
 * index and fills it in. After that a changed row queues itself through `PrepareUpdate`, and the
 * queue is worked off when the screen next opens. `ShowTab` then decides from each row's stored
 * state which rows are visible and rebuilds the navigation between them, so it has to run after
 * the rows are refreshed.
 */
#include "screens/achievements/achievement_visual.h"

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"
#include "framework/audio/audio_manager.h"
#include "framework/devices/controller_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/assets/assets.h"
#include "platform/assets/fields.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "progression/achievements/achievement_container.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/widgets/glitch_text_effect.h"
#include "screens/windows/pause_manager.h"

namespace duskar {
namespace {

using Varnis::Mediator;

void SetGameStopped(bool stopped) {
    // Without a manager or a player there is nobody to stop, and the call does nothing.
    if (GameManager::Instance && GameManager::Instance->GetPlayer())
        GameManager::Instance->GetPlayer()->StopActions(stopped);
}

/// The label's text, or its scrambled key while the row is secret.
void SetLabel(Text& label, const std::string& key, bool secret) {
    label.SetText(LocalizationSystem::GetLocalizedText(key));
    if (const auto glitch = label.GetComponent<GlitchTextEffect>()) {
        glitch->SetTextInside(key);
        glitch->ToggleIsActive(secret);
    }
}

}  // namespace

// A row

void AchievementSingleUI::Describe(Fields<AchievementSingleUI>& fields) {
    fields.Optional("lockedAchievement", &AchievementSingleUI::_lockedAchievement);
    fields.Required("achievementIcon", &AchievementSingleUI::_achievementIcon);
    fields.Required("achievementTitleText", &AchievementSingleUI::_achievementTitleText);
    fields.Required("achievementDescriptionText", &AchievementSingleUI::_achievementDescriptionText);
    fields.Required("progressContainer", &AchievementSingleUI::_progressContainer);
    fields.Required("progressBarImage", &AchievementSingleUI::_progressBarImage);
    fields.Required("progressText", &AchievementSingleUI::_progressText);
    fields.Optional("isPercentage", &AchievementSingleUI::_isPercentage);
    fields.Required("achievementRewardLayout", &AchievementSingleUI::_achievementRewardLayout);
    fields.Required("achievementRewardIcon", &AchievementSingleUI::_achievementRewardIcon);
    fields.Required("achievementRewardQuantityText", &AchievementSingleUI::_achievementRewardQuantityText);
    fields.Required("secretIcon", &AchievementSingleUI::_secretIcon);
}

void AchievementSingleUI::Initialise(AchievementContainer& container) {
    _achievementContainer = &container;
    // The link goes both ways: the row reads its data from the container, and the container knows
    // which row displays it.
    container.SetAchievementSingleUI(this);
}

void AchievementSingleUI::PrepareUpdate() {
    // The flag keeps a row from queueing twice: five changes while the screen is closed cost one
    // refresh. `UpdateInfo` lowers it again.
    if (_hasUpdate) return;
    _hasUpdate = true;
    if (AchievementVisual::Instance) AchievementVisual::Instance->AddPreparedAchievmeents(*this);
}

void AchievementSingleUI::UpdateInfo() {
    _hasUpdate = false;
    if (!_achievementContainer) return;
    const AchievementDefinition& definition = _achievementContainer->Definition();
    _isUnlocked = _achievementContainer->IsUnlocked();
    _hasReward = definition.hasReward;
    // Unlocking ends the secrecy, so the real icon and plain labels appear with the next refresh.
    _isSecret = definition.isSecret && !_isUnlocked;

    _achievementIcon->SetSprite(_isSecret ? _secretIcon : definition.image);
    SetLabel(*_achievementTitleText, definition.NameKey(), _isSecret);
    SetLabel(*_achievementDescriptionText, definition.DescriptionKey(), _isSecret);
    _achievementRewardLayout->SetActive(_hasReward);

    _finalValue = static_cast<float>(definition.neededValue);
    // An achievement of a single step shows no progress bar, as it could only be empty or full.
    _progressContainer->SetActive(definition.neededValue != 1);
    if (definition.neededValue != 1) {
        _currentValue = static_cast<float>(_achievementContainer->Data().currentValue);
        // With 30 of 120 the fraction is 0.25, shown as "25%" or "30 / 120". The test keeps a
        // needed value of 0 from causing a division by zero.
        const float fraction = _finalValue > 0 ? _currentValue / _finalValue : 0;
        _progressBarImage->SetFillAmount(fraction);
        _progressText->SetText(_isPercentage ? fmt::format("{:.0f}%", fraction * 100)
                                             : fmt::format("{} / {}", _currentValue, _finalValue));
    }

    if (_hasReward) {
        // Only a character reward brings a sprite of its own. Any other kind, and a null reward,
        // fails the cast and clears the icon.
        const auto* character = dynamic_cast<const PlayerItemShopSO*>(definition.reward);
        _achievementRewardIcon->SetSprite(character ? character->ItemSprite() : nullptr);
        _achievementRewardQuantityText->SetText(
            definition.rewardAmount == 0 ? "" : fmt::format("x{}", definition.rewardAmount));
        // The amount is visible from 2 upwards: 5 shows "x5", while the "x1" of a single reward is
        // written but hidden.
        _achievementRewardQuantityText->GetObject().SetActive(definition.rewardAmount > 1);
    }

    const MaterialPtr material = _isUnlocked ? nullptr : _lockedAchievement;
    _achievementIcon->SetMaterial(material);
    _achievementRewardIcon->SetMaterial(material);
}

// A tab

void AchievementTab::Describe(Fields<AchievementTab>& fields) {
    fields.Required("tabButton", &AchievementTab::_tabButton);
    fields.Optional("tabSelected", &AchievementTab::_tabSelected);
    fields.Optional("chosenSprite", &AchievementTab::_chosenSprite);
}

void AchievementTab::Start() { _tabButton->OnClick.Subscribe(this, &AchievementTab::OnTabPressed); }

void AchievementTab::OnDestroy() {
    // The button may already be gone when the tab is torn down.
    if (_tabButton) _tabButton->OnClick.UnsubscribeAll(this);
}

bool AchievementTab::Lists(bool unlocked) const {
    switch (_tabSelected) {
        case TabSelected::Blocked: return !unlocked;
        case TabSelected::Unlocked: return unlocked;
        case TabSelected::All: break;
    }
    // Reached for `All`, which lists every row whatever its state.
    return true;
}

void AchievementTab::SetChosen(bool chosen) {
    const auto image = _tabButton->GetComponent<Image>();
    if (!image || !_chosenSprite) return;
    // The tab may be chosen before it has first been shown.
    if (!_ownSprite) _ownSprite = image->GetSprite();
    // The tab's own sprite is stored on the first call only, before this line can replace it.
    // Later the image may hold the chosen sprite, which must not be taken for the original.
    image->SetSprite(chosen ? _chosenSprite : _ownSprite);
}

void AchievementTab::OnTabPressed() {
    Varnis::PressButton(*_tabButton);
    if (AchievementVisual::Instance) AchievementVisual::Instance->ChangeTab(*this);
}

// The screen

void AchievementVisual::Describe(Fields<AchievementVisual>& fields) {
    fields.Required("layout", &AchievementVisual::_layout);
    fields.Required("returnButton", &AchievementVisual::_returnButton);
    fields.Required("firstSelectedObject", &AchievementVisual::_firstSelectedObject);
    fields.Required("achievementContainer", &AchievementVisual::_achievementContainer);
    fields.Required("achievementSingleUIPrefab", &AchievementVisual::_achievementSingleUIPrefab);
    fields.Optional("emptyTabNote", &AchievementVisual::_emptyTabNote);
}

void AchievementVisual::Start() {
    _returnButton->OnClick.Subscribe(this, &AchievementVisual::OnReturnPressed);
    StartRoutine(IWaitForAchievements());
    // Puts the screen into its closed state at launch, through the same path as a later close.
    HideUIElement();
}

void AchievementVisual::OnDestroy() {
    _returnButton->OnClick.UnsubscribeAll(this);
    if (Instance == this) Instance = nullptr;
}

Routine AchievementVisual::IWaitForAchievements() {
    // This covers the achievement table as well: the statistics report themselves loaded only
    // after `InitialiseStatisticsAch`, which waits for that table.
    co_await Until([] { return StatisticsManager::Instance->IsStatisticsLoaded(); });
    InitializeAchievements();
}

void AchievementVisual::InitializeAchievements() {
    std::deque<AchievementContainer>& table = AchievementManager::Instance->GetAchievementDictionary();
    const size_t count = table.size();
    // Creates only the rows that are lacking, so rows already in the container are used again.
    // They start inactive and are switched on once filled in.
    while (_achievementContainer->Children().size() < count)
        _achievementSingleUIPrefab->Instantiate({.parent = _achievementContainer, .active = false});
    _preparedAchievementsToUpdate.clear();
    _preparedAchievementsToUpdate.reserve(count);

    const bool onlyMobile = GameManager::Instance && GameManager::Instance->IsOnlyMobile();
    const auto& children = _achievementContainer->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i >= count) {
            children[i]->SetActive(false);
            continue;
        }
        const Ref<AchievementSingleUI> row = children[i]->GetComponent<AchievementSingleUI>();
        // Skipping leaves a gap instead of moving the rest up, so row `i` still belongs to
        // `table[i]`.
        if (onlyMobile && table[i].Definition().disableOnMobile) continue;
        // Binding comes first, because `UpdateInfo` returns early for a row without a container.
        row->Initialise(table[i]);
        row->UpdateInfo();
        children[i]->SetActive(true);
    }
    ShowTab();
}

void AchievementVisual::ChangeTab(AchievementTab& tab) {
    _tabSelected = tab.GetTabSelected();
    ShowTab();
}

void AchievementVisual::ShowTab() {
    // Finds the first tab of the selected kind. If the layout has none, `chosen` stays null, no
    // tab is marked and every bound row is listed.
    const Ref<AchievementTab> chosen = [this] {
        for (const Ref<AchievementTab>& tab : _layout->GetComponentsInChildren<AchievementTab>(Object::Search::All))
            if (tab->GetTabSelected() == _tabSelected) return tab;
        return Ref<AchievementTab>();
    }();
    for (const Ref<AchievementTab>& tab : _layout->GetComponentsInChildren<AchievementTab>(Object::Search::All))
        tab->SetChosen(tab == chosen);
    std::vector<Ref<AchievementSingleUI>> rows;
    bool anyListed = false;
    for (const Ref<Object>& child : _achievementContainer->Children()) {
        const Ref<AchievementSingleUI> row = child->GetComponent<AchievementSingleUI>();
        if (!row) continue;
        rows.push_back(row);
        // A row bound to no achievement, past the table or kept off phones, is never listed.
        if (!row->Container()) continue;
        const bool listed = !chosen || chosen->Lists(row->IsUnlocked());
        child->SetActive(listed);
        anyListed |= listed;
    }
    if (_emptyTabNote) _emptyTabNote->SetActive(!anyListed);
    // Comes after the visibility is settled, since the links are laid between the rows that are
    // switched on.
    LinkNavigation(rows);
}

// Chains the visible rows for directional input. With rows A, B and C and B hidden, down from A
// leads to C and up from C leads to A; up from A leads to the first selected object.
void AchievementVisual::LinkNavigation(const std::vector<Ref<AchievementSingleUI>>& rows) {
    Ref<Selectable> above = _firstSelectedObject->GetComponent<Button>();
    Ref<Selectable> last;
    for (const Ref<AchievementSingleUI>& row : rows) {
        const Ref<Button> button = row->GetComponent<Button>();
        if (!button) continue;
        button->SetNavigation(NavigationMode::Explicit);
        // Clears the link left by the previous tab. The next visible row sets it again, so only
        // the last one keeps null and the focus stops there.
        button->SetNeighbour(MoveDirection::Down, nullptr);
        // A hidden row is no stop on the way.
        if (!row->GetObject().IsSwitchedOn()) continue;
        button->SetNeighbour(MoveDirection::Up, above);
        if (last) last->SetNeighbour(MoveDirection::Down, button);
        above = button;
        last = button;
    }
    if (const auto first = _firstSelectedObject->GetComponent<Button>()) {
        for (const Ref<AchievementSingleUI>& row : rows) {
            if (!row->GetObject().IsSwitchedOn()) continue;
            // The way into the list: down from the first selected object leads to the topmost
            // visible row.
            first->SetNeighbour(MoveDirection::Down, row->GetComponent<Button>());
            break;
        }
    }
}

void AchievementVisual::AddPreparedAchievmeents(AchievementSingleUI& row) {
    for (const Ref<AchievementSingleUI>& prepared : _preparedAchievementsToUpdate)
        if (prepared == &row) return;
    _preparedAchievementsToUpdate.emplace_back(&row);
}

void AchievementVisual::UpdatePreparedAchievements() {
    for (const Ref<AchievementSingleUI>& row : _preparedAchievementsToUpdate)
        if (row) row->UpdateInfo();
    _preparedAchievementsToUpdate.clear();
}

void AchievementVisual::Show() {
    Mediator::Instance->AddActiveElement(this);
    _layout->SetActive(true);
    SetGameStopped(true);
    Time::SetScale(0);
    Input::SetCursorVisible(false);
    Input::SetCursorLock(CursorLock::None);
    AudioManager::Instance->TogglePauseAudios(true);
    AudioManager::PlaySound(ActionType::ShowUI);
    Mediator::Instance->SetGameIsPaused(true);
    Mediator::Instance->SelectActiveElement();
    // Has to come before `ShowTab`, which sorts the rows by the state that this refreshes.
    UpdatePreparedAchievements();
    // An achievement unlocked since may move between the tabs.
    ShowTab();
}

void AchievementVisual::HideUIElement() {
    // Read before the layout is switched off. `Start` also calls this for a screen that may never
    // have been open, and sounds paused by something else should not resume then.
    const bool wasShown = _layout->IsSwitchedOn();
    _layout->SetActive(false);
    // The player is released only if this screen was registered as active, which `Show` does just
    // before it stops the player.
    if (Mediator::Instance->IsElementActive(this)) {
        Mediator::Instance->RemoveActiveElement(this);
        SetGameStopped(false);
    }
    Time::SetScale(1);
    Input::SetCursorVisible(false);
    Input::SetCursorLock(ControllerManager::CursorOnResumeGame());
    if (wasShown) AudioManager::Instance->TogglePauseAudios(false);
    Mediator::Instance->SetGameIsPaused(false);
}

void AchievementVisual::OnReturnPressed() {
    Varnis::PressButton(*_returnButton, [this] {
        // Hiding comes first: it sets the time scale to 1 and lifts the pause, which would
        // override a pause menu that was already showing.
        HideUIElement();
        if (PauseManager::Instance) PauseManager::Instance->Show();
    });
}

}  // namespace duskar
