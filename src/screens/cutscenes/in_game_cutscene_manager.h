#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class CutsceneSO;

/// Decides in the dungeon whether the cutscene of a new phase, or the ending, plays now. Each is shown until it has
/// been seen once, which the settings remember: a phase's once it has been watched to the end, the ending once it has
/// begun.
class InGameCutsceneManager : public Component {
public:
    static inline Ref<InGameCutsceneManager> Instance;

    static void Describe(Fields<InGameCutsceneManager>& fields);

    void OnCreate() override { Instance = this; }

    /// On the first level of a phase. True when its cutscene now plays, whose end finishes the level's loading.
    bool CheckNewPhaseShowCutScene(int dungeonPhase);
    /// After the last phase. True when the ending now plays, whose end opens the summary of the run.
    bool CheckEndGameCutScene();
    /// The setting that says whether the phase's cutscene has been seen.
    static std::string GetPhaseCutscene(int dungeonPhase);

private:
    /// Indexed by the phase's value; an entry may be empty.
    std::vector<const CutsceneSO*> _phaseCutscenes;
    const CutsceneSO* _endGameCutscene = nullptr;
    std::string _endGameName = "CutsceneEndGame";
};

}  // namespace duskar
