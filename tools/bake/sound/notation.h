#pragma once

#include <string>
#include <vector>

#include "bake/sound/score.h"
#include "bake/sound/source_line.h"

namespace duskar::bake {

/// One bar as written: signs that share its time evenly.
struct Bar {
    const SourceLine* line = nullptr;
    std::vector<std::string> signs;
};

using Bars = std::vector<Bar>;

/// The bars that follow the first word of a line, which must outlive them.
Bars ReadBars(const SourceLine& line, int beatsPerBar);

/// Adds a part's notes to a track from beat `start` on, repeating the part for as long as the chords last.
void WritePart(ScoreTrack& track, const Bars& part, const Bars& chords, double start, int beatsPerBar);

}  // namespace duskar::bake
