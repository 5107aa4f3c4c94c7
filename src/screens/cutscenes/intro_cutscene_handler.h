#pragma once

#include "platform/scene/component.h"

namespace duskar {

class CutsceneSO;

/// Plays the story's opening in the intro scene, then goes on to the lobby, where the intro is never played again.
class IntroCutsceneHandler : public Component {
public:
    static constexpr const char* INTRO_SEEN_KEY = "CutsceneIntro";

    static void Describe(Fields<IntroCutsceneHandler>& fields);

    void Start() override;

private:
    const CutsceneSO* _cutsceneIntroSO = nullptr;
};

}  // namespace duskar
