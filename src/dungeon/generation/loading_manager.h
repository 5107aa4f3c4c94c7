#pragma once

#include "platform/scene/component.h"

namespace duskar {

class LevelGenerator;
class PhaseBuffManager;

/// Runs one loading step for each level behind an overlay: the card offer when it is due, the generator, and the
/// cutscene of a new phase. In a scene without a generator it only opens the curtain.
class LoadingManager : public Component {
public:
    static inline Ref<LoadingManager> Instance;

    static void Describe(Fields<LoadingManager>& fields);

    void OnCreate() override;
    void Start() override;

    void StartLoading(bool showBuffs);
    /// Where the card offer hands back.
    void StartGenerateDungeon();
    /// Where a phase's cutscene hands back.
    Routine EndLoading();
    /// The overlay is up.
    bool IsLoading() const { return _container->IsSwitchedOn(); }

    /// A level is ready, and the curtain is about to open on it.
    Event<> OnGenerate;

private:
    Routine IGenerateDungeon();
    Routine IRevealScene();
    void ShowOverlay(bool show);

    Ref<LevelGenerator> _dungeonGenerator;
    bool _showBuffsAtFirstLoading = false;
    Ref<Object> _loadingText;
    Ref<Object> _container;
    Ref<Object> _extraBackground;
    Ref<PhaseBuffManager> _phaseBuffManager;
};

}  // namespace duskar
