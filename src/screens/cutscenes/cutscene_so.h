#pragma once

#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;

/// One slide of a cutscene: a picture and the localisation key of the text typed under it.
struct CusceneStep {
    static void Describe(Fields<CusceneStep>& fields);

    std::string text;
    SpritePtr image;
};

/// A picture slideshow with typed text and a song of its own, as played by the `CutsceneManager`.
class CutsceneSO : public Record {
public:
    static void Describe(Fields<CutsceneSO>& fields);

    std::vector<CusceneStep> steps;
    /// Played from the start, and faded out over the last slide.
    const AudioClip* cutsceneSong = nullptr;
    /// Characters a second while the player holds the speed-up input, and otherwise.
    float tipewritterSkipSpeed = 60;
    float tipewritterSpeed = 24;
    /// Seconds for each slide to fade in and out; the song fades over twice this.
    float fadeDuration = 0.6f;
    /// Seconds of black before the first slide.
    float timeToStart = 0.5f;
};

}  // namespace duskar
