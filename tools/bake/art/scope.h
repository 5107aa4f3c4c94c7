#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace duskar::bake {

/// A number from 0 up to 1 that depends on nothing but the key.
double RandomFraction(std::uint64_t key);

/// The variables in sight of a line, and the arithmetic over them. Mistakes throw std::invalid_argument.
class Scope {
public:
    /// Sees the variables of `outer`, which must outlive it.
    explicit Scope(const Scope* outer = nullptr) : _outer(outer), _seed(outer ? outer->_seed : 0) {}

    void Set(const std::string& name, std::string text) { _variables[name] = std::move(text); }
    void SetNumber(const std::string& name, double value);

    /// The word with its `$name` and `[a,b,c]` replaced.
    std::string Expand(std::string word) const;
    double Evaluate(std::string_view expression);
    /// Works out what can be worked out, so that the text means the same in any other scope.
    std::string Resolve(const std::string& text);

    /// Random numbers follow from the seed and from the words of the line that asks for them. So they are the same in
    /// every frame, and editing one line does not reshuffle the rest.
    void SetSeed(std::uint64_t seed) { _seed = seed; }
    void BeginLine(std::uint64_t hash) { _nextRandom = _seed * 31 + hash; }
    std::uint64_t NextRandomKey() { return _nextRandom++; }

    const std::string& Get(std::string_view name) const;

private:
    const Scope* _outer;
    std::map<std::string, std::string, std::less<>> _variables;
    std::uint64_t _seed;
    std::uint64_t _nextRandom = 0;
};

}  // namespace duskar::bake
