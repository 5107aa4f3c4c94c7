#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace duskar::bake {

/// The rate of everything that is synthesised, in frames a second.
constexpr int SAMPLE_RATE = 32000;

/// One channel, with full scale at -1 and 1.
using Samples = std::vector<float>;

/// A sound in memory: one or two channels of equal length.
struct Audio {
    std::vector<Samples> channels;
    int rate = SAMPLE_RATE;

    std::size_t Frames() const { return channels.front().size(); }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

inline std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }
inline float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12); }

/// Adds `source` to `target` from frame `offset` on, lengthening `target` where it must.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain);

/// The highest sample, in decibels of full scale.
float Peak(const Audio& audio);

/// How loud it seems while it sounds, in decibels of full scale: pauses and tails do not count.
float Loudness(const Audio& audio);

}  // namespace duskar::bake
