/*
 * Passes the scene changes that buttons ask for to the `SceneLoader` of the running scene. The
 * manager outlives its scene, so it looks the loader up again after each load that it hears of
 * while enabled.
 */
#include "framework/scenes/level_manager.h"

#include "framework/long_lived.h"
#include "framework/scenes/scene_loader.h"
#include "platform/assets/fields.h"
#include "platform/scene/scenes.h"

namespace duskar {

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Action("ForceLevelLoad", &LevelManager::ForceLevelLoad);
    fields.Action("PlayLevel", &LevelManager::PlayLevel);
    fields.Action("ForceToMenu", &LevelManager::ForceToMenu);
}

void LevelManager::OnCreate() { KeepFirstInstance(Instance, this); }
void LevelManager::OnEnable() { Scenes::OnLoaded().Subscribe(this, &LevelManager::Scenes_OnLoaded); }
void LevelManager::OnDisable() { Scenes::OnLoaded().Unsubscribe(this, &LevelManager::Scenes_OnLoaded); }

void LevelManager::Scenes_OnLoaded() {
    const Ref<Object> loadObject = Scenes::FindWithTag("ScenePeon");
    // Assigned even when nothing is found, so that no loader of an earlier scene stays in use.
    _sceneLoader = loadObject ? loadObject->GetComponent<SceneLoader>() : nullptr;
}

void LevelManager::ForceLevelLoad(int selected) {
    if (_sceneLoader) _sceneLoader->LoadLevel(selected, SceneLoader::LoadStates::forcedload);
}

void LevelManager::PlayLevel(int selected) {
    if (_sceneLoader) _sceneLoader->LoadLevel(selected, SceneLoader::LoadStates::loadnoconfirm);
}

// Needs no loader: it goes by the scene's name, straight away.
void LevelManager::ForceToMenu() { Scenes::LoadAsync("Level_Menu"); }

}  // namespace duskar
