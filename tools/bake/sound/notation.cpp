/*
 * Turns written bars into timed notes in two steps. ReadBars splits a line into bars of signs and
 * rejects counts that do not fit the grid; WritePart lays those bars against bars of chords and
 * appends the notes to a track. Each bar keeps a pointer to its source line, so that later
 * mistakes can still be reported there.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

namespace duskar::bake {
namespace {

/// The finest grid: any bar whose signs do not fall on it is taken for a slip of the pen.
constexpr int TICKS_PER_BEAT = 24;
constexpr int OCTAVE = 12;
constexpr float SOFT_VELOCITY = 0.5f;

struct Chord {
    int root;
    /// Semitones above the root: itself, the third, the fifth, and the seventh if there is one.
    std::vector<int> tones;
};

Chord ParseChord(const SourceLine& line, const std::string& name) {
    static const std::map<std::string_view, std::vector<int>> KINDS = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};
    std::string_view kind = name;
    const std::optional<int> root = TakePitchClass(kind);
    if (!root || !KINDS.contains(kind)) line.Fail(fmt::format("'{}' is not a chord", name));
    return {*root, KINDS.at(kind)};
}

// The first pitch of that class at or above `lowest`. The second remainder mends negative
// differences: from 50, class 0 gives -50 % 12 = -2, then 10, so 60.
int PlaceFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % OCTAVE + OCTAVE) % OCTAVE; }

std::vector<int> Pitches(const SourceLine& line, const std::string& sign, const Chord& chord, int lowest) {
    // A degree's place among the chord's tones, and the octaves to add.
    static const std::map<std::string_view, std::pair<std::size_t, int>> DEGREES = {
        {"1", {0, 0}}, {"3", {1, 0}},  {"5", {2, 0}},  {"7", {3, 0}},
        {"8", {0, 1}}, {"10", {1, 1}}, {"12", {2, 1}}, {"15", {0, 2}}};
    if (sign == "x" || sign == "o") return {REFERENCE_NOTE};
    if (sign == "c") {
        std::vector<int> pitches;
        // Each tone is placed on its own, so the chord inverts to stay within an octave of
        // `lowest`: from 52, tones 0, 4 and 7 on root 0 become 60, 52 and 55.
        for (int tone : chord.tones) pitches.push_back(PlaceFrom(lowest, chord.root + tone));
        return pitches;
    }
    if (const auto degree = DEGREES.find(sign); degree != DEGREES.end()) {
        const auto [index, octaves] = degree->second;
        // A seventh asked of a chord with three tones becomes the octave above the root.
        const int tone = index < chord.tones.size() ? chord.tones[index] : OCTAVE;
        return {PlaceFrom(lowest, chord.root) + tone + octaves * OCTAVE};
    }
    return {line.Note(sign)};
}

}  // namespace

Bars ReadBars(const SourceLine& line, int beatsPerBar) {
    Bars bars{{&line}};
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        if (word == "|") {
            bars.push_back({&line});
        } else if (word.find_first_not_of("xo.") == std::string::npos) {
            // A run of strokes is split, so `x.x.` is four signs, while another word such as a
            // note name stays one.
            for (char stroke : word) bars.back().signs.emplace_back(1, stroke);
        } else {
            bars.back().signs.push_back(word);
        }
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const std::size_t count = bars[i].signs.size();
        // Four beats make 96 ticks: 3 signs get 32 each, 5 are refused. Testing for 0 first guards
        // the division and catches the empty bar that a trailing `|` leaves.
        if (count == 0 || beatsPerBar * TICKS_PER_BEAT % count != 0) {
            line.Fail(fmt::format("bar {} has {} signs, which do not divide {} beats", i + 1, count, beatsPerBar));
        }
    }
    return bars;
}

void WritePart(ScoreTrack& track, const Bars& part, const Bars& chords, double start, int beatsPerBar) {
    if (chords.size() % part.size() != 0) {
        part.front().line->Fail(fmt::format("{} bars do not fit a section of {}", part.size(), chords.size()));
    }
    // Notes from this index on are the ones that `-` lengthens, across bar lines too. After a
    // rest, or at the start of the part, there are none, so `-` then only passes time.
    std::size_t firstSounding = track.notes.size();
    for (std::size_t index = 0; index < chords.size(); ++index) {
        const Bar& bar = part[index % part.size()];
        const Bar& harmony = chords[index];
        const double step = static_cast<double>(beatsPerBar) / static_cast<double>(bar.signs.size());
        for (std::size_t i = 0; i < bar.signs.size(); ++i, start += step) {
            const std::string& sign = bar.signs[i];
            if (sign == "-") {
                for (std::size_t note = firstSounding; note < track.notes.size(); ++note) {
                    track.notes[note].length += step;
                }
                continue;
            }
            firstSounding = track.notes.size();
            if (sign == ".") continue;
            // Spreads the bar's chords evenly over its signs: with 2 chords and 8 signs, signs 0
            // to 3 take the first and 4 to 7 the second.
            const Chord chord = ParseChord(*harmony.line, harmony.signs[i * harmony.signs.size() / bar.signs.size()]);
            for (int pitch : Pitches(*bar.line, sign, chord, track.lowest)) {
                track.notes.push_back({start, step, pitch + track.shift, sign == "o" ? SOFT_VELOCITY : 1});
            }
        }
    }
}

}  // namespace duskar::bake
