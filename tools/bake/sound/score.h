#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bake/sound/recipe.h"

namespace duskar::bake {

/// A note of a track; times are in beats from the start of the piece.
struct ScoreNote {
    double start = 0;
    double length = 0;
    int pitch = REFERENCE_NOTE;
    float velocity = 1;
};

/// One instrument's line through the whole piece, and its place in the mix.
struct ScoreTrack {
    std::string name;
    Recipe instrument;
    /// Loudness in decibels beside the other tracks, whatever the instrument's own.
    float level = 0;
    float pan = 0;
    float reverb = 0;
    float echo = 0;
    /// The share of its written length for which a note is held.
    float gate = 0.92f;
    int shift = 0;
    /// Chords and their roots are voiced in the octave that starts at this note.
    int lowest = 55;
    std::vector<ScoreNote> notes;
};

/// A piece of music with its sections, repeats and chords worked out into plain notes.
struct Score {
    float tempo = 120;
    /// Where in the beat the second of two quavers falls.
    float swing = 0.5f;
    double beats = 0;
    bool loops = true;
    std::vector<ScoreTrack> tracks;
    /// Covers the instruments that it uses too.
    std::uint64_t fingerprint = 0;
};

using Instruments = std::map<std::string, Recipe>;

Score ParseScore(const std::string& file, std::string_view text, const Instruments& instruments);

}  // namespace duskar::bake
