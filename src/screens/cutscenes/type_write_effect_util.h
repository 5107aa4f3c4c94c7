#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class CutsceneManager;
class CutsceneSO;

/// Types a cutscene's text character by character, in scaled time, with a pause after a sentence or a clause, and
/// quicker while the player holds the speed-up input.
namespace TypeWriteEffectUtil {

/// Characters after which the typing stops for a moment, and for how many seconds.
struct Punctuation {
    std::set<char32_t> Punctuations;
    float WaitTime = 0;
};

const std::vector<Punctuation>& Punctuations();

/// Writes `textToType` into the manager's text, a character at a time.
Routine TypeText(Ref<CutsceneManager> manager, const CutsceneSO* record, std::string textToType);

/// The pause after the character, when it is one of `Punctuations`.
bool IsPunctuation(char32_t character, float& waitTime);

}  // namespace TypeWriteEffectUtil
}  // namespace duskar
