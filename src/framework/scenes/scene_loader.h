#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Image;
class Text;

/// Loads another scene in the background after a short wait, with or without a progress bar. Tagged "ScenePeon", it is
/// the one that the `LevelManager` uses.
class SceneLoader : public Component {
public:
    enum class LoadStates { loadwithconfirm = 1, loadnoconfirm = 2, forcedload = 3 };

    static inline Ref<SceneLoader> Instance;

    static void Describe(Fields<SceneLoader>& fields);

    void OnCreate() override { Instance = this; }

    /// `loadScene` is a scene's index. A second call during the wait replaces the first one's choices.
    void LoadLevel(int loadScene, LoadStates loadType);

private:
    Routine IWaitAndLoad();
    /// Holds the scene back until the player presses Enter.
    Routine ILoadWithConfirm();
    Routine ILoadNoConfirm();
    void ShowProgress(float fraction);

    Ref<Image> _progressBar;
    Ref<Text> _loadingText;
    float _waitseconds = 0.5f;
    int _loadString = 0;
    LoadStates _loadNumber{};
};

}  // namespace duskar
