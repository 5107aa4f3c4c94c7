/*
 * Renders each track to a mono line of its own, then mixes them all to stereo. `SecondsAt` turns
 * beats into time, so swing and tempo reach note starts, note lengths and the total alike, while
 * echoes follow the tempo alone. Reverb is gathered in one mono bus and added after the last
 * track. Mastering comes at the end, once both sides are equally long.
 */
#include "bake/sound/sequencer.h"

#include <algorithm>

#include "bake/sound/effects.h"
#include "bake/sound/synth.h"

namespace duskar::bake {
namespace {

constexpr float MUSIC_LOUDNESS = -18;
constexpr double ECHO_BEATS = 0.75;
constexpr int ECHOES = 2;
/// Notes between the beats are played this much softer, as a player would.
constexpr float OFF_BEAT_VELOCITY = 0.85f;

double SecondsAt(const Score& score, double beat) {
    const double whole = std::floor(beat);
    const double part = beat - whole;
    // Whole beats stay put and the middle of a beat moves to `swing`: at 0.6, a part of 0.25
    // becomes 0.3, 0.5 becomes 0.6 and 0.75 becomes 0.8.
    const double swung = part < 0.5 ? part * 2 * score.swing : 1 - (1 - part) * 2 * (1 - score.swing);
    return (whole + swung) * 60 / score.tempo;
}

Samples RenderTrack(const Score& score, const ScoreTrack& track) {
    // Music repeats itself, so each pitch and length (in milliseconds) is synthesised only once.
    std::map<std::pair<int, long>, Samples> rendered;
    Samples mix(ToFrames(SecondsAt(score, score.beats)));
    for (const ScoreNote& note : track.notes) {
        const double start = SecondsAt(score, note.start);
        const double seconds = (SecondsAt(score, note.start + note.length) - start) * track.gate;
        Samples& samples = rendered[{note.pitch, std::lround(seconds * 1000)}];
        // Velocity is left out here and applied when mixing, so loud and soft notes can share the
        // samples.
        if (samples.empty()) samples = RenderNote(track.instrument, note.pitch, static_cast<float>(seconds));
        const bool onBeat = std::abs(note.start - std::round(note.start)) < 0.01;
        MixInto(mix, samples, ToFrames(start), note.velocity * (onBeat ? 1 : OFF_BEAT_VELOCITY));
    }
    return mix;
}

}  // namespace

Audio RenderScore(const Score& score) {
    Audio mix{{Samples{}, Samples{}}};
    Samples hall;
    const std::size_t echoFrames = ToFrames(ECHO_BEATS * 60 / score.tempo);
    for (const ScoreTrack& track : score.tracks) {
        if (track.notes.empty()) continue;
        Audio solo;
        const Samples& dry = solo.channels.emplace_back(RenderTrack(score, track));
        // Measuring first cancels the instrument's own loudness: a track at -23 with level -3 is
        // raised by 20 decibels.
        const float gain = DecibelsToGain(track.level - Loudness(solo));
        // The squares of the two pan factors sum to 2 at any position, so panning keeps the power.
        MixInto(mix.channels[0], dry, 0, gain * std::sqrt(1 - track.pan));
        MixInto(mix.channels[1], dry, 0, gain * std::sqrt(1 + track.pan));
        if (track.reverb > 0) MixInto(hall, dry, 0, gain * track.reverb);
        // The echoes bounce from side to side.
        float echoGain = gain;
        for (int echo = 1; track.echo > 0 && echo <= ECHOES; ++echo) {
            echoGain *= track.echo;
            // The first echo goes to channel 1 and the second to channel 0; with echo 0.5 they
            // have 0.5 and 0.25 of the gain.
            MixInto(mix.channels[echo % 2], dry, echo * echoFrames, echoGain);
        }
    }
    for (int side : {0, 1}) MixInto(mix.channels[side], Reverb(hall, side), 0, 1);

    const std::size_t frames = std::max(mix.channels[0].size(), mix.channels[1].size());
    for (Samples& channel : mix.channels) channel.resize(frames);
    Master(mix, MUSIC_LOUDNESS, score.loops ? ToFrames(SecondsAt(score, score.beats)) : 0);
    return mix;
}

}  // namespace duskar::bake
