/*
 * Turns elapsed time into a count of characters and redraws the visible start of the text each
 * time that count passes a whole number. The speed is chosen anew on every frame from the
 * cutscene's record, so holding or releasing the speed-up input takes effect in mid-text. The
 * punctuation table decides where the typing routine suspends itself for a pause, and every
 * character typed also plays a sound.
 */
#include "screens/cutscenes/type_write_effect_util.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/cutscenes/cutscene_so.h"

namespace duskar::TypeWriteEffectUtil {
namespace {

constexpr float MIN_TYPING_PITCH = 0.9f;
constexpr float MAX_TYPING_PITCH = 1.1f;

void PlayTypingSound(const CutsceneManager& manager) {
    const Ref<AudioSource>& source = manager.TypingAudioSource();
    if (!source || !source->Clip()) return;
    // A key of its own for each character, over those still sounding.
    AudioManager::PlaySound(source->Clip(),
                            {.pitch = Random::Range(MIN_TYPING_PITCH, MAX_TYPING_PITCH), .volume = source->Volume()});
}

}  // namespace

const std::vector<Punctuation>& Punctuations() {
    static const std::vector<Punctuation> punctuations{
        {{U'.', U'!', U'?'}, 0.6f},
        {{U',', U';', U':'}, 0.3f},
    };
    return punctuations;
}

// Writes `waitTime` in both cases, with 0 for a character outside the table, so the caller never
// reads a stale pause.
bool IsPunctuation(char32_t character, float& waitTime) {
    for (const Punctuation& punctuation : Punctuations()) {
        if (punctuation.Punctuations.contains(character)) {
            waitTime = punctuation.WaitTime;
            return true;
        }
    }
    waitTime = 0;
    return false;
}

// Counted in characters, not in bytes, so that no letter of "¿Qué?" is ever shown in halves.
Routine TypeText(Ref<CutsceneManager> manager, const CutsceneSO* record, std::string textToType) {
    const std::u32string characters = Utf8::Decode(textToType);
    const int length = static_cast<int>(characters.size());
    Text& text = *manager->CutsceneText();
    text.SetText("");

    float typed = 0;
    int shown = 0;
    while (shown < length) {
        // Fractions carry over between frames: at 30 characters a second and 0.05 s a frame,
        // `typed` goes 1.5, 3.0, and the frames show one and then two characters.
        typed += Time::Delta() * (manager->TipewritterBool() ? record->tipewritterSkipSpeed : record->tipewritterSpeed);
        const int target = std::clamp(static_cast<int>(std::floor(typed)), 0, length);
        for (int i = shown; i < target; ++i) {
            text.SetText(Utf8::Encode(std::u32string_view(characters).substr(0, i + 1)));

            float waitTime = 0;
            float nextWait = 0;
            // Only the last mark of a run pauses: in "Wait... no" the first two dots are followed
            // by another mark, so just the third waits 0.6 s. The text's final character never
            // waits, since nothing follows it.
            if (IsPunctuation(characters[i], waitTime) && i + 1 < length &&
                !IsPunctuation(characters[i + 1], nextWait)) {
                co_await Seconds(waitTime);
            }
            PlayTypingSound(*manager);
        }
        shown = std::max(shown, target);
        co_await NextFrame();
    }
}

}  // namespace duskar::TypeWriteEffectUtil
