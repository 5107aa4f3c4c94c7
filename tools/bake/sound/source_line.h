#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskar::bake {

/// The words of one line of a sound source, and where it stands.
struct SourceLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;

    [[noreturn]] void Fail(std::string_view message) const;
    /// The word at `index`; `what` names it in the error when the line is shorter.
    const std::string& Word(std::size_t index, std::string_view what) const;
    float Number(std::string_view text, float min, float max) const;
    /// The MIDI number of a name such as "F#3".
    int Note(std::string_view text) const;
};

/// An unindented line and the indented lines under it.
struct SourceBlock {
    SourceLine head;
    std::vector<SourceLine> body;

    /// Changes when the words do, and not with comments or spacing.
    std::uint64_t Fingerprint(std::uint64_t seed) const;
};

std::vector<SourceBlock> ReadBlocks(const std::string& file, std::string_view text);

/// The `key=value` words of a line. Each is taken once, and `Finish` fails on any that nobody took.
class LineSettings {
public:
    LineSettings(const SourceLine& line, std::size_t firstWord);

    std::optional<std::string> Take(const std::string& key);
    /// Leaves `value` as it is when the line lacks the key.
    void Read(const std::string& key, float& value, float min, float max);
    void Finish() const;

private:
    const SourceLine& _line;
    std::map<std::string, std::string> _values;
};

/// Takes a letter and its sharp or flat off the front of `text` and gives the semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);

std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace duskar::bake
