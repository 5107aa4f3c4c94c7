/*
 * Keeps one level in decibels per channel and turns it into a gain, with the master's gain
 * multiplied in once.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace duskar::Mixer {
namespace {

std::array<float, 3> levels{};

float OwnGain(MixerChannel channel) {
    const float decibels = Decibels(channel);
    // -20 dB gives 0.1; the lowest level gives exactly 0.
    return decibels > SILENT_DECIBELS ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace

float Decibels(MixerChannel channel) { return levels.at(static_cast<int>(channel)); }

void SetDecibels(MixerChannel channel, float decibels) {
    // NaN would pass through clamp, as its comparisons are all false.
    levels.at(static_cast<int>(channel)) =
        std::isnan(decibels) ? SILENT_DECIBELS : std::clamp(decibels, SILENT_DECIBELS, 0.0f);
}

float Gain(MixerChannel channel) {
    return OwnGain(MixerChannel::Master) * (channel == MixerChannel::Master ? 1 : OwnGain(channel));
}

void Reset() { levels = {}; }

}  // namespace duskar::Mixer
