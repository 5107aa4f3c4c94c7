/*
 * Takes the scene from a raised overlay to a visible level. With a generator, Start leads through
 * StartLoading either to the card offer, which has to call StartGenerateDungeon to go on, or
 * straight to generation; without one, only the reveal runs. Generation ends in EndLoading unless
 * a cutscene has taken over. OnGenerate is raised before the overlay drops, so its listeners
 * prepare the level behind it.
 */
#include "dungeon/generation/loading_manager.h"

#include "dungeon/cards/phase_buff_manager.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/minimap/minimap_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/assets/fields.h"
#include "platform/layout_generator/level_generator.h"
#include "screens/cutscenes/in_game_cutscene_manager.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {

void LoadingManager::Describe(Fields<LoadingManager>& fields) {
    fields.Optional("dungeonGenerator", &LoadingManager::_dungeonGenerator);
    fields.Optional("showBuffsAtFirstLoading", &LoadingManager::_showBuffsAtFirstLoading);
    fields.Required("loadingText", &LoadingManager::_loadingText);
    fields.Required("container", &LoadingManager::_container);
    fields.Required("extraBackground", &LoadingManager::_extraBackground);
}

void LoadingManager::OnCreate() {
    Instance = this;
    _phaseBuffManager = GetComponent<PhaseBuffManager>();
}

void LoadingManager::Start() {
    if (_phaseBuffManager) _phaseBuffManager->HideBuffs(true);
    if (_dungeonGenerator) {
        StartLoading(_showBuffsAtFirstLoading);
    } else {
        StartRoutine(IRevealScene());
    }
}

void LoadingManager::StartLoading(bool showBuffs) {
    MinimapManager::Instance->RestartMinimap();
    PoolManager::Instance->PoolCleaning();
    ShowOverlay(true);
    // With cards the loading pauses here until the offer hands back. If no PhaseBuffManager sits
    // beside this component, the request is ignored and generation starts at once.
    if (showBuffs && _phaseBuffManager) {
        _loadingText->SetActive(false);
        _phaseBuffManager->ShowBuffs();
    } else {
        StartGenerateDungeon();
    }
}

void LoadingManager::StartGenerateDungeon() { StartRoutine(IGenerateDungeon()); }

Routine LoadingManager::IGenerateDungeon() {
    _loadingText->SetActive(true);
    co_await NextFrame();

    DungeonPhaseManager::Instance->SelectLevelGraph();
    // The selection may finish later than the call that starts it, and the generator must not run
    // before the graph is chosen.
    co_await Until([] { return DungeonPhaseManager::Instance->LevelGraphSelected(); });
    if (_dungeonGenerator) co_await _dungeonGenerator->Generate();

    // Only level 1 of a phase can play a cutscene; later levels go straight on to EndLoading.
    if (GameManager::Instance->IsFirstRoomInDungeonPhase()) {
        _loadingText->SetActive(false);
        const int phase = static_cast<int>(DungeonPhaseManager::Instance->GetDungeonPhase());
        // The phase's cutscene finishes the loading when it ends.
        if (InGameCutsceneManager::Instance && InGameCutsceneManager::Instance->CheckNewPhaseShowCutScene(phase)) {
            co_return;
        }
    }
    co_await EndLoading();
}

Routine LoadingManager::EndLoading() {
    OnGenerate.Raise();
    co_await IRevealScene();
}

Routine LoadingManager::IRevealScene() {
    co_await NextFrame();
    // Checked after the wait: if the overlay is down by then, there is nothing to reveal and the
    // clouds are not played.
    if (!IsLoading()) co_return;
    CloudTransitionManager::Instance->ShowClouds(false, true, {});
    ShowOverlay(false);
}

void LoadingManager::ShowOverlay(bool show) {
    _container->SetActive(show);
    _extraBackground->SetActive(show);
}

}  // namespace duskar
