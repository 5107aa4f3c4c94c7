#pragma once

#include <string>

#include "platform/scene/component.h"

namespace duskar {

namespace Varnis {
class BetterTweenerUI;
}

class Text;

/// The banner that names each new level, and shows the lobby's announcements.
class PhaseNameManager : public Component {
public:
    static inline Ref<PhaseNameManager> Instance;

    static void Describe(Fields<PhaseNameManager>& fields);

    void OnCreate() override;

    /// Shows a banner, which goes away by itself.
    void SetText(const std::string& text);
    void Disable();

    /// A banner has gone.
    Event<> OnPhaseNameFinished;

private:
    void LoadingManager_OnGenerate();
    void GameManager_OnCompletePhase() { _stageNumber = 0; }

    Ref<Text> _phaseNameText;
    Ref<Varnis::BetterTweenerUI> _betterTweenerUI;
    int _stageNumber = 0;
};

}  // namespace duskar
