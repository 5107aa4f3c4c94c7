/*
 * Turns each finished level load into a banner. The generation event counts the level, builds a
 * localized text and passes it to SetText, where showing, waiting and hiding follow one another
 * through the tweener's callbacks and a delayed call. Completing a phase sets the count back to
 * zero, and lobby loads are not counted.
 */
#include "dungeon/flow/phase_name_manager.h"

#include <array>

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/tweeners/better_tweener_ui.h"
#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"

namespace duskar {
namespace {

constexpr float SHOWN_SECONDS = 0.75f;
// Indexed by the phase's number from 0, so the order has to follow the phase enum.
constexpr std::array<const char*, RUN_PHASES> PLACE_KEYS{"_PLAINS", "_CASTLE", "_JUNGLE", "_DUNGEON", "_INFERNO"};

}  // namespace

void PhaseNameManager::Describe(Fields<PhaseNameManager>& fields) {
    fields.Required("phaseNameText", &PhaseNameManager::_phaseNameText);
    fields.Required("betterTweenerUI", &PhaseNameManager::_betterTweenerUI);
}

void PhaseNameManager::OnCreate() {
    Instance = this;
    LoadingManager::Instance->OnGenerate.Subscribe(this, &PhaseNameManager::LoadingManager_OnGenerate);
    GameManager::Instance->OnCompletePhase.Subscribe(this, &PhaseNameManager::GameManager_OnCompletePhase);
}

void PhaseNameManager::LoadingManager_OnGenerate() {
    if (DungeonPhaseManager::IsLobby()) return;
    const int phase = static_cast<int>(DungeonPhaseManager::Instance->GetDungeonPhase());
    // Counted before it is shown: the first level of the second phase has phase = 1 and reads "2 -
    // 1" after the localized word.
    ++_stageNumber;
    SetText(FormatText("{0} {1} - {2}\n{3}", LocalizationSystem::GetLocalizedText("_PHASE"), phase + 1, _stageNumber,
                       LocalizationSystem::GetLocalizedText(PLACE_KEYS.at(phase))));
}

void PhaseNameManager::SetText(const std::string& text) {
    // An earlier banner may still be waiting to hide, and its pending call would cut the new one
    // short.
    CancelInvoke(&PhaseNameManager::Disable);
    _phaseNameText->SetText(text);
    _betterTweenerUI->Show().OnComplete([this] { Invoke(&PhaseNameManager::Disable, SHOWN_SECONDS); });
}

void PhaseNameManager::Disable() {
    _betterTweenerUI->Disable([this] { OnPhaseNameFinished.Raise(); });
    _betterTweenerUI->SwapDirection();
}

}  // namespace duskar
