/*
 * Splits source text into blocks of words and reads numbers, notes and key=value settings from
 * them. A row that starts in the first column opens a block, and indented rows join the latest
 * one. Settings are used up as they are read, so `Finish` can tell which were never asked for.
 * Errors go through `SourceLine::Fail`, which throws, so the code after a failed check isn't
 * reached.
 */
#include "bake/sound/source_line.h"

#include <array>
#include <charconv>
#include <sstream>

#include "bake/common/files.h"
#include "bake/common/source_error.h"

namespace duskar::bake {

void SourceLine::Fail(std::string_view message) const { throw SourceError(file, number, message); }

const std::string& SourceLine::Word(std::size_t index, std::string_view what) const {
    if (index >= words.size()) Fail(fmt::format("'{}' needs {}", words.front(), what));
    return words[index];
}

float SourceLine::Number(std::string_view text, float min, float max) const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used, so '5x' fails. The range test is negated because 'nan' parses
    // but fails both comparisons.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max)) {
        Fail(fmt::format("'{}' is not a number from {} to {}", text, min, max));
    }
    return value;
}

int SourceLine::Note(std::string_view text) const {
    std::string_view octave = text;
    const std::optional<int> pitchClass = TakePitchClass(octave);
    if (!pitchClass || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        Fail(fmt::format("'{}' is not a note", text));
    }
    // 'C4' is (4 + 1) * 12 + 0 = 60. 'Cb4' has pitch class -1 and gives 59, the same as 'B3'.
    return (octave[0] - '0' + 1) * 12 + *pitchClass;
}

std::uint64_t SourceBlock::Fingerprint(std::uint64_t seed) const {
    auto add = [&seed](const SourceLine& line) {
        // The space keeps 'ab c' and 'a bc' apart. Only words count, so new comments or spacing
        // leave the fingerprint as it was.
        for (const std::string& word : line.words) seed = HashBytes(word + ' ', seed);
        seed = HashBytes("\n", seed);
    };
    add(head);
    for (const SourceLine& line : body) add(line);
    return seed;
}

std::vector<SourceBlock> ReadBlocks(const std::string& file, std::string_view text) {
    std::vector<SourceBlock> blocks;
    int number = 0;
    for (std::string_view row : SplitAt(text, '\n')) {
        SourceLine line{file, ++number};
        std::istringstream stream{std::string(row)};
        // A '#' starts a comment only at the front of a word, so 'C#4' stays whole.
        for (std::string word; stream >> word && !word.starts_with('#');) line.words.push_back(word);
        if (line.words.empty()) continue;

        // The row can't be empty here, as it held at least one word.
        if (row.front() != ' ' && row.front() != '\t') {
            blocks.push_back({std::move(line)});
        } else if (blocks.empty()) {
            line.Fail("an indented line needs a heading above it");
        } else {
            blocks.back().body.push_back(std::move(line));
        }
    }
    return blocks;
}

LineSettings::LineSettings(const SourceLine& line, std::size_t firstWord) : _line(line) {
    for (std::size_t i = firstWord; i < line.words.size(); ++i) {
        const std::vector<std::string_view> pair = SplitAt(line.words[i], '=');
        // 'a=b=c' splits into three and fails; 'a=' passes with an empty value, which `Number`
        // refuses later.
        if (pair.size() != 2) line.Fail(fmt::format("'{}' is not of the form key=value", line.words[i]));
        if (!_values.emplace(pair[0], pair[1]).second) line.Fail(fmt::format("'{}' is set twice", pair[0]));
    }
}

std::optional<std::string> LineSettings::Take(const std::string& key) {
    auto entry = _values.extract(key);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

void LineSettings::Read(const std::string& key, float& value, float min, float max) {
    // An absent key leaves `value` alone, which keeps the caller's default.
    if (const auto text = Take(key)) value = _line.Number(*text, min, max);
}

void LineSettings::Finish() const {
    if (!_values.empty()) _line.Fail(fmt::format("unknown setting '{}'", _values.begin()->first));
}

std::optional<int> TakePitchClass(std::string_view& text) {
    constexpr std::array SEMITONES_FROM_A_TO_G = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitones = SEMITONES_FROM_A_TO_G[text[0] - 'A'];
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        // Not wrapped into 0 to 11: 'Cb' gives -1 and 'B#' gives 12, which lets `Note` cross into
        // the next octave.
        semitones += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitones;
}

// Returns at least one piece and keeps empty ones: 'a,,b' gives three, and an empty text gives
// one. The pieces point into the characters behind `text`, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace duskar::bake
