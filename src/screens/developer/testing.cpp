/*
 * Wires the developer panel's buttons to a revive and to phase jumps, and shows the panel only in
 * developer mode. Creation settles the visibility, start subscribes the buttons, and destruction
 * takes the subscriptions back. Both actions run as callbacks of the button's press effect.
 */
#include "screens/developer/testing.h"

#include "dungeon/flow/dungeon_phase.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/assets/fields.h"
#include "platform/ui/widgets/button.h"
#include "screens/windows/revive_manager.h"

namespace duskar {

void Testing::Describe(Fields<Testing>& fields) {
    fields.Optional("startDisableElements", &Testing::startDisableElements);
    fields.Optional("layout", &Testing::_layout);
    fields.Optional("dungeonButtons", &Testing::_dungeonButtons);
    fields.Optional("reviveButton", &Testing::_reviveButton);
    fields.Optional("disableElements", &Testing::_disableElements);
}

void Testing::OnCreate() {
    Instance = this;
    if (_layout) _layout->SetActive(*DeveloperMode);
}

void Testing::Start() {
    for (const Ref<Object>& element : _disableElements) {
        element->SetActive(!startDisableElements);
        // Set per element, so with an empty list the flag stays false whatever
        // `startDisableElements` says.
        _isElementsDisable = startDisableElements;
    }
    if (_reviveButton) _reviveButton->OnClick.Subscribe(this, &Testing::Revive);
    for (size_t i = 0; i < _dungeonButtons.size(); ++i) {
        // A button's place in the list is its phase's value: the third button, at index 2, jumps
        // to the phase of value 2.
        const auto phase = static_cast<DungeonPhase>(i);
        _dungeonButtons[i]->OnClick.Subscribe(this, [this, phase] { GoToPhase(phase); });
    }
}

void Testing::OnDestroy() {
    for (const Ref<Button>& button : _dungeonButtons)
        if (button) button->OnClick.UnsubscribeAll(this);
    if (_reviveButton) _reviveButton->OnClick.UnsubscribeAll(this);
    // Clears the reference only if it is still this panel, so one created since keeps its place.
    if (Instance == this) Instance = nullptr;
}

void Testing::Revive() {
    Varnis::PressButton(*_reviveButton, [] {
        // The revive manager is looked up when the callback runs, and without one the press does
        // nothing more.
        if (ReviveManager::Instance) ReviveManager::Instance->ReviveAndHide();
    });
}

void Testing::GoToPhase(DungeonPhase phase) {
    // The lobby has no phase to leave, so the buttons are ignored there.
    if (DungeonPhaseManager::IsLobby()) return;
    Button& button = *_dungeonButtons[static_cast<size_t>(phase)];
    Varnis::PressButton(button, [phase] {
        DungeonPhaseManager::Instance->SetDungeonPhase(phase);
        GameManager& game = *GameManager::Instance;
        game.CompletePhase();
        game.CheckClouds();
        game.CheckJungleBackground();
        LoadingManager::Instance->StartLoading(false);
    });
}

}  // namespace duskar
