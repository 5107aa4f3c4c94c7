/*
 * Reads a score from top to bottom in one pass and unrolls it into plain notes. Sections are kept
 * by name as bars, and nothing goes on the timeline until a 'loop' or 'once' line plays them. So
 * the order of the text matters: the beats in a bar and the tracks must stand before the sections
 * that use them, and sections before the line that plays them. The running `beats` of the score is
 * both its length so far and the place of the next section.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <set>

#include "bake/common/source_error.h"
#include "bake/sound/notation.h"

namespace duskar::bake {
namespace {

const std::string CHORDS = "chords";

/// The bars of each track that plays in a section, and those of its chords.
using Section = std::map<std::string, Bars>;

/// Builds a score from its blocks, in the order written.
class ScoreParser {
public:
    explicit ScoreParser(const Instruments& instruments) : _instruments(instruments) {}

    void Read(const SourceBlock& block) {
        // Each block's hash starts from the one before, so moving blocks about changes the result
        // as well.
        _score.fingerprint = block.Fingerprint(_score.fingerprint);
        const SourceLine& line = block.head;
        const std::string& keyword = line.words.front();
        if (keyword == "section") return ReadSection(block);
        if (!block.body.empty()) block.body.front().Fail("only a section has indented lines");
        if (keyword == "song") return ReadSong(line);
        if (keyword == "track") return ReadTrack(line);
        if (keyword == "loop" || keyword == "once") return ReadOrder(line);
        line.Fail("expected 'song', 'track', 'section', 'loop' or 'once'");
    }

    const Score& Result() const { return _score; }

private:
    void ReadSong(const SourceLine& line) {
        LineSettings settings(line, 1);
        settings.Read("tempo", _score.tempo, 30, 300);
        settings.Read("swing", _score.swing, 0.5f, 0.75f);
        if (const auto beats = settings.Take("beats")) _beatsPerBar = static_cast<int>(line.Number(*beats, 2, 12));
        settings.Finish();
    }

    void ReadTrack(const SourceLine& line) {
        const std::string& name = line.Word(1, "a name");
        // Covers earlier tracks and also 'chords', which a section stores under the same kind of
        // key as a track.
        if (IsPart(name)) line.Fail(fmt::format("the name '{}' is taken", name));
        const auto instrument = _instruments.find(line.Word(2, "an instrument"));
        if (instrument == _instruments.end()) line.Fail(fmt::format("unknown instrument '{}'", line.words[2]));

        ScoreTrack track{.name = name, .instrument = instrument->second};
        LineSettings settings(line, 3);
        settings.Read("level", track.level, -40, 10);
        settings.Read("pan", track.pan, -1, 1);
        settings.Read("reverb", track.reverb, 0, 1);
        settings.Read("echo", track.echo, 0, 0.7f);
        settings.Read("gate", track.gate, 0.1f, 1);
        if (const auto shift = settings.Take("shift")) track.shift = static_cast<int>(line.Number(*shift, -36, 36));
        if (const auto lowest = settings.Take("low")) track.lowest = line.Note(*lowest);
        settings.Finish();
        // Mixes in the instrument, so that an edit to its recipe bakes the score again although
        // its own text is unchanged.
        _score.fingerprint += track.instrument.fingerprint;
        _score.tracks.push_back(std::move(track));
    }

    void ReadSection(const SourceBlock& block) {
        const SourceLine& head = block.head;
        const std::string& name = head.Word(1, "a name");
        LineSettings settings(head, 2);
        const auto base = settings.Take("from");
        settings.Finish();

        // A copy, so the lines that follow leave the base section as it was.
        Section section = base ? FindSection(head, *base) : Section{};
        std::set<std::string> written;
        for (const SourceLine& line : block.body) {
            const std::string& part = line.words.front();
            if (!IsPart(part)) line.Fail(fmt::format("unknown track '{}'", part));
            const std::string& first = line.Word(1, "its bars");
            if (first == "off") {
                // Silences an inherited part. Doing this to the chords fails below unless a later
                // line writes them again.
                section.erase(part);
            } else if (first == "=") {
                const auto model = section.find(line.Word(2, "a track to double"));
                if (model == section.end()) line.Fail(fmt::format("'{}' does not play here", line.words[2]));
                // Copies the bars as they stand now; lines that later add to the model are not
                // followed.
                section[part] = model->second;
            } else {
                // A track's first line replaces what the section inherited; its further lines continue it.
                Bars& bars = section[part];
                // With four bars inherited, a first line of two bars leaves two, and a second line
                // of two makes four again.
                if (written.insert(part).second) bars.clear();
                std::ranges::move(ReadBars(line, _beatsPerBar), std::back_inserter(bars));
            }
        }
        // Chords set how long a section lasts, and `ReadOrder` looks them up without a check.
        if (!section.contains(CHORDS)) head.Fail("a section needs chords");
        if (!_sections.emplace(name, std::move(section)).second) head.Fail(fmt::format("the name '{}' is taken", name));
    }

    void ReadOrder(const SourceLine& line) {
        // A second order line carries on after the first, and its keyword decides whether the
        // whole piece loops.
        _score.loops = line.words.front() == "loop";
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const Section& section = FindSection(line, line.words[i]);
            const Bars& chords = section.at(CHORDS);
            for (ScoreTrack& track : _score.tracks) {
                const auto part = section.find(track.name);
                if (part != section.end()) WritePart(track, part->second, chords, _score.beats, _beatsPerBar);
            }
            // Moves on only after the last track is written, as they all start the section at the
            // same beat. Eight bars of chords at four beats put the next section 32 beats later.
            _score.beats += static_cast<double>(chords.size()) * _beatsPerBar;
        }
    }

    bool IsPart(const std::string& name) const {
        return name == CHORDS || std::ranges::count(_score.tracks, name, &ScoreTrack::name) > 0;
    }

    const Section& FindSection(const SourceLine& line, const std::string& name) const {
        const auto section = _sections.find(name);
        if (section == _sections.end()) line.Fail(fmt::format("unknown section '{}'", name));
        return section->second;
    }

    // Held by reference, so the map must outlive the parser.
    const Instruments& _instruments;
    Score _score;
    int _beatsPerBar = 4;
    std::map<std::string, Section> _sections;
};

}  // namespace

Score ParseScore(const std::string& file, std::string_view text, const Instruments& instruments) {
    const std::vector<SourceBlock> blocks = ReadBlocks(file, text);
    ScoreParser parser(instruments);
    for (const SourceBlock& block : blocks) parser.Read(block);
    if (std::ranges::all_of(parser.Result().tracks, [](const ScoreTrack& track) { return track.notes.empty(); })) {
        throw SourceError(file, blocks.empty() ? 1 : blocks.back().head.number,
                          "nothing is played: a score ends with 'loop' or 'once' and its sections");
    }
    return parser.Result();
}

}  // namespace duskar::bake
