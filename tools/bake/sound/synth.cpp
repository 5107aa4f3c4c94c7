/*
 * Turns a written recipe into samples. Both entry points describe one playing as a Voice, and
 * RenderLayers then renders every step of every layer on its own and mixes the results. A layer
 * runs through a fixed chain: oscillators, filters, levelling, optional drive, and last the
 * envelope, which must follow the levelling or its fades would be measured as part of the
 * strength. Seeds come from the recipe's name and the note or variant, so the same request starts
 * from the same seed. Only effects get reverb and mastering here; a note is returned as mixed.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "bake/common/files.h"
#include "bake/sound/effects.h"
#include "bake/sound/oscillator.h"

namespace duskar::bake {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float EFFECT_LOUDNESS = -15;
/// Curves, wobbles and envelopes are worked out once in so many frames.
constexpr std::size_t CONTROL_FRAMES = 16;
/// No oscillator or filter is tuned above this share of the sample rate.
constexpr float MAX_STEP = 0.45f;
constexpr float SUSTAIN_FALL_SECONDS = 0.2f;
constexpr float LOOP_OVERLAP_SECONDS = 0.25f;
/// A layer's peaks may be this many times its mean strength before they, and not the mean, set its volume.
constexpr float MAX_CREST = 5;

// One variant's shift: `semitones` moves pitch and filters together, `stretch` multiplies times.
// Entry 0 has to stay {0, 1}, since variant 0 is the recipe as written.
struct Lean {
    float semitones;
    float stretch;
};
constexpr std::array<Lean, 8> VARIANT_LEANS = {
    {{0, 1}, {1.3f, 0.92f}, {-1.2f, 1.08f}, {2.2f, 1.04f}, {-2.1f, 0.95f}, {0.6f, 1.14f}, {-0.6f, 0.86f}, {3, 0.9f}}};

/// How one playing of a recipe differs from what is written.
struct Voice {
    float pitchRatio = 1;
    float filterRatio = 1;
    // Multiplies a layer's own length, its attack and the start of each step, but neither its
    // release nor the fall to its sustain.
    float stretch = 1;
    /// The length of layers that have none of their own.
    float heldSeconds = 0;
    bool loops = false;
    std::uint64_t seed = 0;
};

// Decides two things: whether a step moves the filters instead of the pitch, and whether a loop's
// overlap is faded by power.
bool IsNoisy(Wave wave) { return wave == Wave::Noise || wave == Wave::Crackle; }

float SecondsAt(std::size_t frame) { return static_cast<float>(frame) / SAMPLE_RATE; }

Samples Oscillate(const SoundLayer& layer, const Voice& voice, std::size_t frames, float seconds) {
    Samples samples(frames);
    // Detune is in cents, hence the division by 100 below. With a detune of 10 the three
    // oscillators stand at 0, +0.1 and -0.087 semitones; the uneven spread keeps the outer two
    // from beating against the middle one at the same rate. Their sum is louder than one alone,
    // which Normalize evens out later.
    const std::vector<float> spreads = layer.detune > 0 ? std::vector<float>{0, 1, -0.87f} : std::vector<float>{0};
    for (float spread : spreads) {
        Oscillator oscillator(layer.wave, layer.fmRatio, static_cast<std::uint32_t>(voice.seed >> 16),
                              std::abs(spread) * 0.37f);
        for (std::size_t start = 0; start < frames; start += CONTROL_FRAMES) {
            const float time = SecondsAt(start);
            const float bend =
                spread * layer.detune / 100 + layer.vibrato.depth * std::sin(2 * PI * layer.vibrato.rate * time);
            const float hertz = layer.pitch.At(time / seconds) * voice.pitchRatio * SemitonesToRatio(bend);
            const float step = std::min(hertz / SAMPLE_RATE, MAX_STEP);
            const float fmDepth = layer.fmDepth.At(time / seconds);
            for (std::size_t i = start; i < std::min(start + CONTROL_FRAMES, frames); ++i) {
                samples[i] += oscillator.Next(step, fmDepth);
            }
        }
    }
    return samples;
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its cutoff moves.
void Filter(Samples& samples, Pass pass, const Curve& cutoff, float ratio, float resonance, float seconds) {
    // A layer without this curve skips the pass, leaving the samples untouched.
    if (!cutoff) return;
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t start = 0; start < samples.size(); start += CONTROL_FRAMES) {
        const float step = std::min(cutoff.At(SecondsAt(start) / seconds) * ratio / SAMPLE_RATE, MAX_STEP);
        // The tangent grows without bound towards half the sample rate. The cap of 0.45 on `step`
        // holds `tuning` to about 6.3.
        const float tuning = std::tan(PI * step);
        const float scale = 1 / (1 + tuning * (tuning + damping));
        for (std::size_t i = start; i < std::min(start + CONTROL_FRAMES, samples.size()); ++i) {
            // Solves for the high output from this sample and both states at once, so the feedback
            // is not a sample late. Both states must still hold the previous sample's values here
            // and are advanced only after all three outputs are known.
            const float high = (samples[i] - (tuning + damping) * bandState - lowState) * scale;
            const float band = tuning * high + bandState;
            const float low = tuning * band + lowState;
            bandState = tuning * high + band;
            lowState = tuning * band + low;
            samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
        }
    }
}

/// Brings any wave behind any filter to the same strength, so that a layer's gain means what it says.
void Normalize(Samples& samples) {
    float power = 0;
    float peak = 0;
    for (float sample : samples) {
        power += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0) return;
    // The second term holds back sparse sounds. A single click of 1 in 10,000 samples has a mean
    // strength of 0.01 and would be raised to 100; peak / 5 gives 0.2 instead, so it ends at 5.
    const float strength = std::max(std::sqrt(power / static_cast<float>(samples.size())), peak / MAX_CREST);
    for (float& sample : samples) sample /= strength;
}

float Ramp(float time, float seconds) { return std::clamp(time / seconds, 0.0f, 1.0f); }

// The gain at `time` for one of three shapes: a loop's crossfade, a held layer with sustain and
// release, or a layer of its own length that decays. Tremolo applies to all of them and only
// lowers: a depth of 0.4 swings between 1 and 0.6.
float Envelope(const SoundLayer& layer, const Voice& voice, float time, float seconds) {
    const float tremolo = 1 - layer.tremolo.depth * (1 - std::cos(2 * PI * layer.tremolo.rate * time)) / 2;
    if (layer.length == 0 && voice.loops) {
        // The end fades over the start. Two noises add up by power, two tones in step by amplitude.
        const float overlap = Ramp(time, LOOP_OVERLAP_SECONDS) - Ramp(time - seconds, LOOP_OVERLAP_SECONDS);
        return tremolo * (IsNoisy(layer.wave) ? std::sqrt(overlap) : overlap);
    }
    const float attack = layer.attack * voice.stretch;
    const float rise = tremolo * Ramp(time, attack);
    if (layer.length == 0) {
        // Falls from full towards the sustain level: with a sustain of 0.5 it stands at about 0.68
        // after 0.2 s. The release begins only once `seconds` has passed.
        const float held = std::lerp(layer.sustain, 1.0f, std::exp(-time / SUSTAIN_FALL_SECONDS));
        return rise * held * (1 - Ramp(time - seconds, layer.release));
    }
    // Falls from the end of the attack to nothing at `seconds`; halfway down, a decay of 2 gives
    // 0.25. The release lies inside the length here.
    return rise * std::pow(1 - Ramp(time - attack, seconds - attack), layer.decay) *
           Ramp(seconds - time, layer.release);
}

Samples RenderLayer(const SoundLayer& layer, const Voice& voice) {
    const bool held = layer.length == 0;
    const float seconds = held ? voice.heldSeconds : layer.length * voice.stretch;
    // Extra time past `seconds` for the release or the loop's overlap. A layer with its own length
    // needs none.
    const float tail = !held ? 0 : voice.loops ? LOOP_OVERLAP_SECONDS : layer.release;
    Samples samples = Oscillate(layer, voice, ToFrames(seconds + tail), seconds);
    // The passes run in series, each on the output of the one before, so a low and a high pass
    // together leave the band between them.
    Filter(samples, Pass::Low, layer.lowPass, voice.filterRatio, layer.resonance, seconds);
    Filter(samples, Pass::Band, layer.bandPass, voice.filterRatio, layer.resonance, seconds);
    Filter(samples, Pass::High, layer.highPass, voice.filterRatio, layer.resonance, seconds);
    Normalize(samples);
    // Levelled beforehand, every wave meets the same curve for a given drive; levelled again, the
    // drive changes the tone and not the volume.
    if (layer.drive > 0) {
        for (float& sample : samples) sample = std::tanh(sample * layer.drive / 2);
        Normalize(samples);
    }

    float gain = Envelope(layer, voice, 0, seconds);
    for (std::size_t start = 0; start < samples.size(); start += CONTROL_FRAMES) {
        const std::size_t end = std::min(start + CONTROL_FRAMES, samples.size());
        // The gain runs in a straight line to the envelope's value at the block's end and carries
        // over into the next block, so there are no jumps to hear. The last block may be shorter,
        // hence `end - start`.
        const float slope = (Envelope(layer, voice, SecondsAt(end), seconds) - gain) / static_cast<float>(end - start);
        for (std::size_t i = start; i < end; ++i, gain += slope) samples[i] *= gain;
    }
    return samples;
}

Samples RenderLayers(const Recipe& recipe, const Voice& voice) {
    Samples mix;
    std::uint64_t seed = voice.seed;
    for (const SoundLayer& layer : recipe.layers) {
        float start = layer.start;
        float gain = layer.gain;
        for (float semitones : layer.steps) {
            // A fresh copy for each step, so that steps of 0, 4 and 7 are all counted from the
            // voice's pitch and do not add up.
            Voice stepped = voice;
            // The chain runs on across steps and layers, giving each its own seed. Inserting a
            // layer or step therefore changes the seeds of all that follow.
            stepped.seed = seed = HashBytes("next", seed);
            // Noise has no pitch but that of its filters.
            (IsNoisy(layer.wave) ? stepped.filterRatio : stepped.pitchRatio) *= SemitonesToRatio(semitones);
            MixInto(mix, RenderLayer(layer, stepped), ToFrames(start * voice.stretch), gain);
            start += layer.stepSeconds;
            gain *= layer.stepFade;
        }
    }
    return mix;
}

}  // namespace

Samples RenderNote(const Recipe& instrument, int note, float seconds) {
    // Only the pitch follows the note: 12 semitones above the reference doubles it, while the
    // filters stay as written.
    return RenderLayers(instrument, {.pitchRatio = SemitonesToRatio(static_cast<float>(note - REFERENCE_NOTE)),
                                     .heldSeconds = seconds,
                                     .seed = HashBytes(instrument.name) + note});
}

Audio RenderEffect(const Recipe& recipe, int variant) {
    // Throws std::out_of_range for a variant outside 0 to 7.
    const Lean lean = VARIANT_LEANS.at(variant);
    Samples mix = RenderLayers(recipe, {.pitchRatio = SemitonesToRatio(lean.semitones),
                                        .filterRatio = SemitonesToRatio(lean.semitones),
                                        .stretch = lean.stretch,
                                        .heldSeconds = recipe.loopSeconds,
                                        .loops = recipe.loopSeconds > 0,
                                        .seed = HashBytes(recipe.name) + variant});
    if (recipe.reverb > 0) MixInto(mix, Reverb(mix, 0), 0, recipe.reverb);
    Audio audio{{std::move(mix)}};
    // The level is an offset from the common loudness: 3 aims at -12. The loop length is 0 for an
    // effect that does not loop.
    Master(audio, EFFECT_LOUDNESS + recipe.level, ToFrames(recipe.loopSeconds));
    return audio;
}

}  // namespace duskar::bake
