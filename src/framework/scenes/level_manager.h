#pragma once

#include "platform/scene/component.h"

namespace duskar {

class SceneLoader;

/// Scene changes for buttons to call, made by the `SceneLoader` of whichever scene is running. It outlives its scene.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    static void Describe(Fields<LevelManager>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Both take a scene's index, and do nothing in a scene without a loader. Only `PlayLevel` shows the bar.
    void ForceLevelLoad(int selected);
    void PlayLevel(int selected);
    void ForceToMenu();

private:
    void Scenes_OnLoaded();

    Ref<SceneLoader> _sceneLoader;
};

/// A marker without behaviour.
class PlayerDataEraser : public Component {};

}  // namespace duskar
