/*
 * Decides whether a phase or the end of the game has a cutscene still to be shown, and starts it.
 * A setting for each remembers that it was seen, and the returned flag tells the caller whether
 * one was started.
 */
#include "screens/cutscenes/in_game_cutscene_manager.h"

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "platform/assets/fields.h"
#include "platform/storage/settings.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/cutscenes/cutscene_so.h"

namespace duskar {

void InGameCutsceneManager::Describe(Fields<InGameCutsceneManager>& fields) {
    fields.Optional("phaseCutscenes", &InGameCutsceneManager::_phaseCutscenes);
    fields.Required("endGameCutscene", &InGameCutsceneManager::_endGameCutscene);
    fields.Optional("endGameName", &InGameCutsceneManager::_endGameName);
}

std::string InGameCutsceneManager::GetPhaseCutscene(int dungeonPhase) {
    // Phase 2 gives "CutscenePhase_2". The name is the stored key, so changing it would show seen
    // cutscenes again.
    return fmt::format("CutscenePhase_{}", dungeonPhase);
}

bool InGameCutsceneManager::CheckNewPhaseShowCutScene(int dungeonPhase) {
    const std::string seen = GetPhaseCutscene(dungeonPhase);
    if (Settings::GetInt(seen) == 1) return false;
    if (dungeonPhase < 0 || dungeonPhase >= static_cast<int>(_phaseCutscenes.size())) return false;
    const CutsceneSO* cutscene = _phaseCutscenes[dungeonPhase];
    // An empty entry in the list means a phase without a cutscene.
    if (!cutscene) return false;

    // The key is captured by value because the callback runs after this method has returned. The
    // loading ends there too, once the cutscene is over.
    CutsceneManager::Instance->StartCutscene(cutscene, [seen] {
        Settings::SetInt(seen, 1);
        LoadingManager& loading = *LoadingManager::Instance;
        loading.StartRoutine(loading.EndLoading());
    });
    return true;
}

bool InGameCutsceneManager::CheckEndGameCutScene() {
    if (Settings::GetInt(_endGameName) == 1) return false;
    CutsceneManager::Instance->StartCutscene(_endGameCutscene,
                                             [] { GameManager::Instance->ShowCongratulationsEndGame(); });
    Settings::SetInt(_endGameName, 1);
    return true;
}

}  // namespace duskar
