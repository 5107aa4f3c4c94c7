/*
 * Starts the intro as soon as its scene does, and hands the cutscene manager a callback that loads
 * the lobby.
 */
#include "screens/cutscenes/intro_cutscene_handler.h"

#include "platform/assets/fields.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/cutscenes/cutscene_so.h"

namespace duskar {
namespace {

constexpr const char* LOBBY_SCENE = "SC_Lobby";

}  // namespace

void IntroCutsceneHandler::Describe(Fields<IntroCutsceneHandler>& fields) {
    fields.Required("cutsceneIntroSO", &IntroCutsceneHandler::_cutsceneIntroSO);
}

void IntroCutsceneHandler::Start() {
    CutsceneManager::Instance->StartCutscene(_cutsceneIntroSO, [] {
        Scenes::LoadAsync(LOBBY_SCENE);
        // The seen mark is written only in this callback, so starting the intro does not set it.
        Settings::SetInt(INTRO_SEEN_KEY, 1);
    });
}

}  // namespace duskar
