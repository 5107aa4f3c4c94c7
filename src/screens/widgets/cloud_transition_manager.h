#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace duskar {

/// The curtain of clouds that covers every change of scene or level. It moves its own rectangle on real time, and is
/// seen while the canvas on its object is enabled.
///
///     CloudTransitionManager::Instance->ShowClouds(true, false, [] { Scenes::Load("SC_Lobby"); });
class CloudTransitionManager : public Component {
public:
    /// Where one movement ends, and how long it takes.
    struct CloudTransition {
        static void Describe(Fields<CloudTransition>& fields);

        float cloudHeight = 0;
        float cloudYPosition = 0;
        float transitionDuration = 0;
    };

    static inline Ref<CloudTransitionManager> Instance;

    static void Describe(Fields<CloudTransitionManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;

    /// Closes (`true`) or opens the curtain from wherever it stands; a movement that this cuts short loses its
    /// callback. With `disableOnComplete`, the curtain vanishes as soon as the callback has run.
    void ShowClouds(bool showClouds, bool disableOnComplete = false, std::function<void()> endCallback = {});
    /// Open at once, without an event.
    void ForceHideClouds();
    bool IsShowingClouds() const;

    /// At the start of every movement: true for a closing one.
    Event<bool> OnShowClouds;

private:
    Tween CreateCloudTransition(const CloudTransition& transition);
    void SetVisible(bool visible);

    CloudTransition _showCloudTransition;
    CloudTransition _hideCloudTransition;
    /// The scene starts with the curtain open. Otherwise something in the scene has to open it.
    bool _startCloudsDown = false;
    Tween _movement;
};

}  // namespace duskar
