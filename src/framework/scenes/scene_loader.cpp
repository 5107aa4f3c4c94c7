/*
 * Runs a scene change as a chain of routines. `LoadLevel` stores the choice and starts
 * `IWaitAndLoad`, which waits and then hands over to the routine for the chosen state. Those two
 * routines poll the load once a frame until it is done.
 */
#include "framework/scenes/scene_loader.h"

#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"

namespace duskar {

void SceneLoader::Describe(Fields<SceneLoader>& fields) {
    fields.Optional("progressBar", &SceneLoader::_progressBar);
    fields.Optional("loadingText", &SceneLoader::_loadingText);
    fields.Optional("waitseconds", &SceneLoader::_waitseconds);
}

void SceneLoader::LoadLevel(int loadScene, LoadStates loadType) {
    // Holds the scene's index, in spite of its name.
    _loadString = loadScene;
    _loadNumber = loadType;
    StartRoutine(IWaitAndLoad());
}

Routine SceneLoader::IWaitAndLoad() {
    co_await Seconds(_waitseconds);
    switch (_loadNumber) {
        case LoadStates::loadwithconfirm: co_await ILoadWithConfirm(); break;
        case LoadStates::loadnoconfirm: co_await ILoadNoConfirm(); break;
        // Nothing is awaited or shown here: the load is started and left to itself.
        case LoadStates::forcedload: Scenes::LoadAsync(_loadString); break;
    }
}

Routine SceneLoader::ILoadWithConfirm() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_loadString);
    load->allowActivation = false;
    while (!load->isDone) {
        // A scene that is held back never reports the last stretch.
        const float fraction = load->progress + (1 - SceneLoad::READY_PROGRESS);
        const bool isReady = load->progress >= SceneLoad::READY_PROGRESS;
        ShowProgress(fraction);
        if (_loadingText) _loadingText->SetText(isReady ? "COMPLETADO." : FormatText("{0:0}%", fraction * 100));
        // Enter counts only in a frame where the scene is ready; an earlier press is not
        // remembered. The loop then goes on until the load is done.
        if (isReady && Input::Button(Key::Enter).pressed) load->allowActivation = true;
        co_await NextFrame();
    }
}

Routine SceneLoader::ILoadNoConfirm() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_loadString);
    while (!load->isDone) {
        ShowProgress(load->progress);
        co_await NextFrame();
    }
}

void SceneLoader::ShowProgress(float fraction) {
    if (_progressBar) _progressBar->SetFillAmount(fraction);
}

}  // namespace duskar
