#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/sound/source_line.h"

namespace duskar::bake {

/// The note at which an instrument's layers are written, and its frequency.
constexpr int REFERENCE_NOTE = 69;
constexpr float REFERENCE_HZ = 440;

/// Positive values spread evenly over a layer's length, with a glide from each to the next.
struct Curve {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float progress) const;
};

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Pluck, Noise, Crackle };

struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One strand of a sound: a wave through filters and an envelope. docs/sound.md explains each setting.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Curve pitch{{REFERENCE_HZ}};
    float detune = 0;
    float fmRatio = 0;
    Curve fmDepth{{1}};
    Wobble vibrato;
    Wobble tremolo;
    float drive = 0;

    Curve lowPass;
    Curve bandPass;
    Curve highPass;
    float resonance = 0.8f;

    float start = 0;
    /// 0 for a layer that lasts as long as its note or loop.
    float length = 0;
    float attack = 0.002f;
    float decay = 2;
    float sustain = 1;
    float release = 0.01f;
    float gain = 1;

    std::vector<float> steps{0};
    float stepSeconds = 0;
    float stepFade = 1;
};

/// A sound effect, or an instrument for scores to play.
struct Recipe {
    std::string name;
    SourceLine heading;
    bool isInstrument = false;
    int variants = 1;
    /// Decibels above the usual loudness of an effect.
    float level = 0;
    float loopSeconds = 0;
    float reverb = 0;
    std::vector<SoundLayer> layers;
    std::uint64_t fingerprint = 0;
};

std::vector<Recipe> ParseRecipes(const std::string& file, std::string_view text);

}  // namespace duskar::bake
