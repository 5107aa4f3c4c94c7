/*
 * Holds the two ends of sound processing: Reverb computes an echo signal from a dry channel, and
 * Master turns a mix into its final form. Reverb sums parallel feedback delays and smears the
 * result through further delays in series. Master works in place and depends on its order: rumble
 * and loop length first, then loudness, then the limiter, and trimming last.
 */
#include "bake/sound/effects.h"

#include <algorithm>
#include <array>

namespace duskar::bake {
namespace {

// Delays in frames; they share no factors, so that the echoes do not pile up into a pitch.
constexpr std::array<std::size_t, 6> COMB_DELAYS = {887, 1013, 1151, 1277, 1409, 1543};
constexpr std::array<std::size_t, 3> DIFFUSER_DELAYS = {401, 251, 113};
// Lengthens each delay by the hall's number: the first comb has 887 frames in hall 0 and 916 in
// hall 1.
constexpr std::size_t HALL_SPREAD = 29;
constexpr float COMB_FEEDBACK = 0.82f;
constexpr float COMB_BRIGHTNESS = 0.6f;
constexpr float COMB_GAIN = 0.22f;
constexpr float DIFFUSION = 0.5f;
constexpr double REVERB_TAIL_SECONDS = 1.8;
/// Added inside feedback loops, where a dying signal would reach the slow subnormal numbers.
constexpr float FLOOR = 1e-12f;

constexpr float RUMBLE_SMOOTHING = 0.005f;  // about 25 Hz
/// Leaves room for the overshoot of the lossy encoding.
constexpr float CEILING_DECIBELS = -3;
// Ramps in gain per frame: the whole way from 1 to 0 would take 0.004 * 32000 = 128 frames, and
// the way back 1920.
constexpr float LIMITER_ATTACK_PER_FRAME = 1 / (0.004f * SAMPLE_RATE);
constexpr float LIMITER_RELEASE_PER_FRAME = 1 / (0.06f * SAMPLE_RATE);
constexpr float INAUDIBLE_DECIBELS = -54;
constexpr double FADE_OUT_SECONDS = 0.005;

void RemoveRumble(Samples& samples) {
    float rumble = 0;
    for (float& sample : samples) {
        // A slow running average follows only the deepest content, so subtracting it acts as a
        // high-pass filter.
        rumble += (sample + FLOOR - rumble) * RUMBLE_SMOOTHING;
        sample -= rumble;
    }
}

void FoldTail(Samples& samples, std::size_t frames) {
    // With 100 frames kept, frames 100 and 200 both land on frame 0. A sound shorter than `frames`
    // is padded with silence instead.
    for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
    samples.resize(frames);
}

/// Turns the sound down just ahead of each peak and up again after it.
void Limit(Audio& audio, bool loops) {
    const float ceiling = DecibelsToGain(CEILING_DECIBELS);
    // One curve serves all channels, so that limiting one side does not shift the stereo image.
    Samples gains(audio.Frames(), 1);
    for (const Samples& channel : audio.channels) {
        for (std::size_t i = 0; i < gains.size(); ++i) {
            if (std::abs(channel[i]) * gains[i] > ceiling) gains[i] = ceiling / std::abs(channel[i]);
        }
    }
    // A second round carries the ramps across a loop's seam.
    float before = 1;
    float after = 1;
    for (int round = 0; round < (loops ? 2 : 1); ++round) {
        // The forward pass slows the recovery after a dip, the backward pass starts the dip before
        // its peak. Taking the minimum means that neither raises a gain above what the ceiling
        // allows.
        for (float& gain : gains) gain = after = std::min(gain, after + LIMITER_RELEASE_PER_FRAME);
        for (auto gain = gains.rbegin(); gain != gains.rend(); ++gain) {
            *gain = before = std::min(*gain, before + LIMITER_ATTACK_PER_FRAME);
        }
    }
    for (Samples& channel : audio.channels) {
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
    }
}

void TrimEnd(Audio& audio) {
    const float inaudible = DecibelsToGain(INAUDIBLE_DECIBELS);
    std::size_t frames = audio.Frames();
    auto isInaudible = [&](const Samples& channel) { return std::abs(channel[frames - 1]) < inaudible; };
    while (frames > 1 && std::ranges::all_of(audio.channels, isInaudible)) --frames;

    const std::size_t fade = std::min(frames, ToFrames(FADE_OUT_SECONDS));
    for (Samples& channel : audio.channels) {
        channel.resize(frames);
        // The last frame is multiplied by 0, and the factor grows towards the front, so the cut
        // makes no click.
        for (std::size_t i = 0; i < fade; ++i) channel[frames - 1 - i] *= static_cast<float>(i) / fade;
    }
}

}  // namespace

Samples Reverb(const Samples& dry, int hall) {
    Samples input = dry;
    input.resize(dry.size() + ToFrames(REVERB_TAIL_SECONDS));
    Samples wet(input.size());
    for (std::size_t delay : COMB_DELAYS) {
        Samples line(delay + hall * HALL_SPREAD);
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at] * COMB_GAIN;
            damped += (line[at] - damped) * COMB_BRIGHTNESS;
            // Each echo returns duller and at 0.82 of its strength or less, so the loop dies away.
            line[at] = input[i] + damped * COMB_FEEDBACK + FLOOR;
        }
    }
    for (std::size_t delay : DIFFUSER_DELAYS) {
        Samples line(delay + hall * HALL_SPREAD);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float fed = wet[i] + line[at] * DIFFUSION;
            // An all-pass step: it spreads echoes in time but leaves the balance of frequencies
            // alone.
            wet[i] = line[at] - fed * DIFFUSION;
            line[at] = fed;
        }
    }
    return wet;
}

void Master(Audio& audio, float loudness, std::size_t loopFrames) {
    const bool loops = loopFrames > 0;
    for (Samples& channel : audio.channels) {
        RemoveRumble(channel);
        if (loops) FoldTail(channel, loopFrames);
    }
    // Measured after folding, so that the wrapped tail counts. A mix at -20 with a target of -14
    // gets +6 dB, about twice the amplitude.
    const float gain = DecibelsToGain(loudness - Loudness(audio));
    for (Samples& channel : audio.channels) {
        for (float& sample : channel) sample *= gain;
    }
    Limit(audio, loops);
    // Trimming a loop would change the length it was just given.
    if (!loops) TrimEnd(audio);
}

}  // namespace duskar::bake
