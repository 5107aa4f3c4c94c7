#pragma once

#include <cstdint>
#include <random>

#include "bake/sound/audio.h"
#include "bake/sound/recipe.h"

namespace duskar::bake {

/// Makes a layer's raw wave, one sample at a time.
class Oscillator {
public:
    Oscillator(Wave wave, float fmRatio, std::uint32_t seed, float phase);

    /// `step` is the frequency in cycles a frame; for a crackle, pops a frame.
    float Next(float step, float fmDepth);

private:
    float Noise();
    float Tone(float phase, float step) const;
    float Pluck(float step);
    float Crackle(float step);

    Wave _wave;
    float _fmRatio;
    std::minstd_rand _random;
    float _phase;
    float _fmPhase = 0;
    /// Every sample of a plucked string so far; each period is a duller copy of the one before.
    Samples _string;
    float _pop = 1;
};

}  // namespace duskar::bake
