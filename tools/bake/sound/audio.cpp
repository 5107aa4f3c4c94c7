#include "bake/sound/audio.h"

#include <algorithm>
#include <numbers>

namespace duskar::bake {
namespace {

constexpr float SILENCE_POWER = 1e-12f;
constexpr double BLOCK_SECONDS = 0.1;
/// Blocks with less than this share of the loudest block's power are left out of the loudness.
constexpr float GATE = 0.1f;
// The ear hears little of the deep bass and makes much of the treble.
constexpr float BASS_HZ = 80;
constexpr float TREBLE_HZ = 1500;
constexpr float TREBLE_BOOST = 0.7f;

float PowerToDecibels(float power) { return 10 * std::log10(std::max(power, SILENCE_POWER)); }

float Smoothing(float hertz, int rate) { return 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / rate); }

/// The mean power of each block, weighted as the ear would.
std::vector<float> BlockPowers(const Audio& audio) {
    const auto block = static_cast<std::size_t>(BLOCK_SECONDS * audio.rate);
    const float bassSmoothing = Smoothing(BASS_HZ, audio.rate);
    const float trebleSmoothing = Smoothing(TREBLE_HZ, audio.rate);
    std::vector<float> powers(audio.Frames() / block + 1);
    for (const Samples& channel : audio.channels) {
        float bass = 0;
        float belowTreble = 0;
        for (std::size_t start = 0; start < channel.size(); start += block) {
            float sum = 0;
            for (std::size_t i = start; i < std::min(start + block, channel.size()); ++i) {
                // The offset keeps the filters out of the slow subnormal numbers during silence.
                const float sample = channel[i] + SILENCE_POWER;
                bass += (sample - bass) * bassSmoothing;
                belowTreble += (sample - belowTreble) * trebleSmoothing;
                const float heard = sample - bass + (sample - belowTreble) * TREBLE_BOOST + SILENCE_POWER;
                sum += heard * heard;
            }
            powers[start / block] += sum / static_cast<float>(block * audio.channels.size());
        }
    }
    return powers;
}

}  // namespace

void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

float Peak(const Audio& audio) {
    float peak = 0;
    for (const Samples& channel : audio.channels) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return PowerToDecibels(peak * peak);
}

float Loudness(const Audio& audio) {
    const std::vector<float> powers = BlockPowers(audio);
    const float threshold = std::ranges::max(powers) * GATE;
    float sum = 0;
    float count = 0;
    for (float power : powers) {
        if (power < threshold) continue;
        sum += power;
        ++count;
    }
    return PowerToDecibels(sum / count);
}

}  // namespace duskar::bake
