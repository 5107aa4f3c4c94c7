/*
 * Computes a layer's raw wave frame by frame, by one of two paths. Periodic waves read a phase
 * from 0 up to 1 that moves on by `step` a frame, bent by a second phase when the FM ratio is
 * above zero. Noise, crackle and pluck return before that and draw on the seeded generator, so the
 * same seed and calls give the same samples.
 */
#include "bake/sound/oscillator.h"

#include <numbers>

namespace duskar::bake {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float PULSE_WIDTH = 0.25f;
constexpr float POP_DECAY = 0.985f;
constexpr float POP_FLOOR = 1e-6f;
constexpr float STRING_DAMPING = 0.15f;
constexpr float PLUCK_NOISE = 0.3f;

float Wrap(float phase) { return phase - std::floor(phase); }

/// A saw whose jump is rounded over two frames, which takes most of the aliasing out of it.
float Saw(float phase, float step) {
    // The bare ramp would jump from 1 to -1 where the phase wraps; the corrections bring both ends
    // to 0 there.
    const float ramp = 2 * phase - 1;
    if (phase < step) {
        const float rest = 1 - phase / step;
        return ramp + rest * rest;
    }
    if (phase > 1 - step) {
        const float rest = 1 - (1 - phase) / step;
        return ramp - rest * rest;
    }
    return ramp;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float fmRatio, std::uint32_t seed, float phase)
    : _wave(wave), _fmRatio(fmRatio), _random(seed), _phase(phase) {}

float Oscillator::Next(float step, float fmDepth) {
    if (_wave == Wave::Noise) return Noise();
    if (_wave == Wave::Crackle) return Crackle(step);
    if (_wave == Wave::Pluck) return Pluck(step);

    float phase = _phase;
    _phase += step;
    if (_phase >= 1) _phase -= 1;
    if (_fmRatio > 0) {
        phase = Wrap(phase + std::sin(_fmPhase * TURN) * fmDepth / TURN);
        _fmPhase = Wrap(_fmPhase + step * _fmRatio);
    }
    return Tone(phase, step);
}

float Oscillator::Noise() { return static_cast<float>(_random()) * (2.0f / std::minstd_rand::max()) - 1; }

float Oscillator::Tone(float phase, float step) const {
    auto pulse = [&](float width) {
        // Two saws a width apart cancel their ramps: width 0.25 gives -1.5 for a quarter of the
        // cycle and 0.5 for the rest, which averages zero.
        return Saw(phase, step) - Saw(phase < width ? phase - width + 1 : phase - width, step);
    };
    switch (_wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square: return pulse(0.5f);
        case Wave::Pulse: return pulse(PULSE_WIDTH);
        case Wave::Saw: return Saw(phase, step);
        default: return std::sin(phase * TURN);
    }
}

float Oscillator::Pluck(float step) {
    const auto now = static_cast<float>(_string.size());
    // The damping reaches a fraction of a frame further back, which would flatten the pitch.
    const float echo = now - (1 / step - STRING_DAMPING);
    // At step 0.01 a period is 100 frames, so samples 0 to 100 are the pluck itself. Sample 101
    // has echo 1.15 and blends positions 1.15 and 0.15 by 0.15, which centres on 1, one period
    // back. An echo below 1 would send `index - 1` below zero.
    if (echo < 1) {
        _string.push_back(Saw(Wrap(now * step), step) + Noise() * PLUCK_NOISE);
    } else {
        const auto index = static_cast<std::size_t>(echo);
        auto read = [&](std::size_t at) { return std::lerp(_string[at], _string[at + 1], echo - std::floor(echo)); };
        _string.push_back(std::lerp(read(index), read(index - 1), STRING_DAMPING));
    }
    return _string.back();
}

float Oscillator::Crackle(float step) {
    _pop = _pop * POP_DECAY + POP_FLOOR;
    // Noise is spread evenly over -1 to 1, so this holds with a chance of `step`, and a fresh draw
    // sets the pop's strength.
    if (std::abs(Noise()) < step) _pop = std::abs(Noise());
    return Noise() * _pop;
}

}  // namespace duskar::bake
