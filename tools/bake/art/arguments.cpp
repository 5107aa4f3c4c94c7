/*
 * Sorts the words of a script line into options and plain words, and hands them out one at a time.
 * Whatever is taken is removed, so `ExpectEnd` can report what nobody asked for. Numbers go
 * through the line's `Scope`, which evaluates them as expressions.
 */
#include "bake/art/arguments.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "bake/common/files.h"

namespace duskar::bake {

// "1,max(2,3),4" gives "1", "max(2,3)" and "4". The result has at least one entry, an empty one
// for empty text.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> entries(1);
    int depth = 0;
    for (char c : text) {
        depth += (c == '(') - (c == ')');
        if (c == separator && depth == 0) {
            entries.emplace_back();
        } else {
            entries.back() += c;
        }
    }
    return entries;
}

Arguments::Arguments(const Statement& statement, Scope& scope) : _scope(scope) {
    std::uint64_t hash = HashBytes("");
    for (std::size_t i = 1; i < statement.words.size(); ++i) {
        // The word is hashed as it is written, before `Expand`, so the line's hash does not depend
        // on what the word expands to.
        hash = HashBytes(statement.words[i], hash);
        std::string word = scope.Expand(statement.words[i]);
        const auto keyEnd = std::ranges::find_if(word, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::size_t length = keyEnd - word.begin();
        // `w=3` becomes an option, while `a==b` and `=3` stay words. Reading one past the `=` is
        // within bounds, since a string ends in a null character.
        if (length > 0 && word[length] == '=' && word[length + 1] != '=') {
            _options.emplace_back(word.substr(0, length), word.substr(length + 1));
        } else {
            _words.push_back(std::move(word));
        }
    }
    scope.BeginLine(hash);
}

// Flags lie among the plain words, so one that has not been taken yet can be returned by `Word` as
// if it were a value.
bool Arguments::Flag(std::string_view name) { return std::erase(_words, name) > 0; }

// Takes the first match only. If an option is given twice, the second stays behind for `ExpectEnd`
// to reject.
std::optional<std::string> Arguments::Option(std::string_view name) {
    const auto found = std::ranges::find_if(_options, [&](const auto& option) { return option.first == name; });
    if (found == _options.end()) return std::nullopt;
    std::string value = std::move(found->second);
    _options.erase(found);
    return value;
}

double Arguments::NumberOption(std::string_view name, double fallback) {
    const auto value = Option(name);
    return value ? _scope.Evaluate(*value) : fallback;
}

std::vector<double> Arguments::ListOption(std::string_view name, std::size_t count) {
    std::vector<double> numbers;
    const auto value = Option(name);
    if (!value) return numbers;
    for (const std::string& entry : SplitList(*value)) numbers.push_back(_scope.Evaluate(entry));
    // With a count of 4, "3" gives 3, 3, 3, 3, while "1,2" throws.
    if (numbers.size() == 1) return std::vector(count, numbers[0]);
    if (numbers.size() != count) throw std::invalid_argument(fmt::format("'{}' needs {} numbers", name, count));
    return numbers;
}

std::vector<std::pair<std::string, std::string>> Arguments::RemainingOptions() { return std::exchange(_options, {}); }

std::string Arguments::Word(std::string_view what) {
    if (AtEnd()) throw std::invalid_argument(fmt::format("missing {}", what));
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

// Only a lone sign ends the list, so "-3" is still read as a number. How many numbers are enough
// is for the caller to check.
std::vector<double> Arguments::Numbers() {
    std::vector<double> numbers;
    while (!AtEnd() && _words[0] != "+" && _words[0] != "&" && _words[0] != "-") numbers.push_back(Number("number"));
    return numbers;
}

void Arguments::ExpectEnd() const {
    if (!_words.empty()) throw std::invalid_argument(fmt::format("unexpected '{}'", _words[0]));
    if (!_options.empty()) throw std::invalid_argument(fmt::format("unknown option '{}'", _options[0].first));
}

}  // namespace duskar::bake
