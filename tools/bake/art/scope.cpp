/*
 * Evaluates arithmetic, looks variables up from the innermost scope outwards and fills `$name` and
 * `[a,b,c]` into words. Scope::Evaluate runs a Calculator, which calls back into the same scope
 * for variables and for random keys. Variables are kept as text and read as numbers on use.
 * Mistakes surface as std::invalid_argument, and Resolve counts on this to tell an expression from
 * a colour or a plain word.
 */
#include "bake/art/scope.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "bake/art/arguments.h"

namespace duskar::bake {
namespace {

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

// Digits end the run, so in `$x2` the name is x and the 2 stays as text. Without a stop the result
// is the length of the text, never npos.
std::size_t EndOfLetters(std::string_view text, std::size_t from) {
    return std::min(text.find_first_not_of(LETTERS, from), text.size());
}

/// Recursive descent over one expression.
class Calculator {
public:
    Calculator(std::string_view text, Scope& scope) : _text(text), _rest(text), _scope(scope) {}

    double Result() {
        const double value = Comparison();
        // Leftover text is an error, as in `3x`, and so are infinity and NaN, as from 1/0.
        if (!_rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw std::invalid_argument(fmt::format("'{}' is not a number", _text)); }

    bool Take(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    double Comparison() {
        const double left = Sum();
        // The two-character signs come first, since Take("<") would also accept the start of `<=`.
        // Only one comparison is read at each level, so `1<2<3` fails on its rest.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("==")) return left == Sum();
        if (Take("!=")) return left != Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return left;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take("*")) {
                value *= Term();
            } else if (Take("/")) {
                value /= Term();
            } else if (Take("%")) {
                const double divisor = Term();
                // Rounding down gives the remainder the divisor's sign: -1%4 is -1 - 4 * -1 = 3.
                value -= divisor * std::floor(value / divisor);
            } else {
                return value;
            }
        }
    }

    double Term() {
        if (Take("-")) return -Term();
        if (Take("+")) return Term();
        if (Take("(")) {
            const double value = Comparison();
            if (!Take(")")) Fail();
            return value;
        }
        if (EndOfLetters(_rest, 0) > 0) return NamedTerm();
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) Fail();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    double NamedTerm() {
        // Here digits belong to the name, so an expression can use a variable x2, while `$` needs
        // braces for it: `${x2}`.
        std::size_t length = 0;
        while (length < _rest.size() && (std::isalnum(_rest[length]) || _rest[length] == '_')) ++length;
        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        if (!Take("(")) {
            const std::string& text = _scope.Get(name);
            double value = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) Fail();
            return value;
        }
        const double first = Comparison();
        const double value = Take(",") ? Call(name, first, Comparison()) : Call(name, first);
        if (!Take(")")) Fail();
        return value;
    }

    double Call(std::string_view name, double a) const {
        // Rounded so that sin(180) is exactly 0 and shapes do not flicker by a pixel.
        constexpr double PRECISION = 1e9;
        if (name == "sin") return std::round(std::sin(glm::radians(a)) * PRECISION) / PRECISION;
        if (name == "cos") return std::round(std::cos(glm::radians(a)) * PRECISION) / PRECISION;
        if (name == "abs") return std::abs(a);
        if (name == "floor") return std::floor(a);
        if (name == "round") return std::round(a);
        if (name == "sqrt") return std::sqrt(a);
        Fail();
    }

    double Call(std::string_view name, double a, double b) const {
        if (name == "min") return std::min(a, b);
        if (name == "max") return std::max(a, b);
        if (name == "pow") return std::pow(a, b);
        if (name == "rand") return a + (b - a) * RandomFraction(_scope.NextRandomKey());
        // irand(1,3) spans 1 up to but not including 4 before rounding down, so it gives 1, 2 or
        // 3.
        if (name == "irand") return std::floor(a + (b - a + 1) * RandomFraction(_scope.NextRandomKey()));
        Fail();
    }

    std::string_view _text;
    std::string_view _rest;
    Scope& _scope;
};

}  // namespace

double RandomFraction(std::uint64_t key) {
    // NextRandomKey counts up by one, so the key is mixed until neighbours look unrelated. The top
    // 53 bits then fit a double exactly and scale to less than 1.
    key += 0x9e3779b97f4a7c15ull;
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9ull;
    key = (key ^ (key >> 27)) * 0x94d049bb133111ebull;
    return static_cast<double>((key ^ (key >> 31)) >> 11) * 0x1p-53;
}

// Adding 0.0 turns -0 into 0, which would otherwise be written as `-0`.
void Scope::SetNumber(const std::string& name, double value) { Set(name, fmt::format("{}", value + 0.0)); }

const std::string& Scope::Get(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        if (const auto found = scope->_variables.find(name); found != scope->_variables.end()) return found->second;
    }
    throw std::invalid_argument(fmt::format("unknown variable '{}'", name));
}

std::string Scope::Expand(std::string word) const {
    for (std::size_t at = word.find('$'); at != std::string::npos; at = word.find('$', at)) {
        const bool braced = word[at + 1] == '{';
        const std::size_t start = at + 1 + braced;
        const std::size_t end = braced ? word.find('}', start) : EndOfLetters(word, start);
        if (end == std::string::npos) throw std::invalid_argument(fmt::format("missing '}}' in '{}'", word));
        const std::string& text = Get(std::string_view(word).substr(start, end - start));
        word.replace(at, end + braced - at, text);
        // Steps past the inserted text, so a `$` inside a value is not expanded again.
        at += text.size();
    }
    // The last `[` is innermost, so in `[a,[b,c]]` the inner list is replaced first and its choice
    // becomes an entry of the outer one.
    for (std::size_t open = word.rfind('['); open != std::string::npos; open = word.rfind('[')) {
        const std::size_t close = word.find(']', open);
        if (close == std::string::npos) throw std::invalid_argument(fmt::format("missing ']' in '{}'", word));
        const bool named = word[close + 1] == '@';
        const std::size_t end = named ? EndOfLetters(word, close + 2) : close + 1;
        const auto entries = SplitList(word.substr(open + 1, close - open - 1));
        const int count = static_cast<int>(entries.size());
        // Without `@name` the index is the variable f. A child scope evaluates it, since this one
        // is const, and any random key comes from the child's own counter.
        const int index = static_cast<int>(Scope(this).Evaluate(named ? word.substr(close + 2, end - close - 2) : "f"));
        // The index wraps both ways: of three entries, 4 picks entry 1 and -1 picks entry 2.
        word.replace(open, end - open, entries[(index % count + count) % count]);
    }
    return word;
}

double Scope::Evaluate(std::string_view expression) { return Calculator(expression, *this).Result(); }

std::string Scope::Resolve(const std::string& text) {
    // Either a whole expression, or a colour such as red(3+i)/50; anything else is a plain word.
    const std::size_t open = EndOfLetters(text, 0);
    const std::size_t close = text.rfind(')');
    try {
        return fmt::format("{}", Evaluate(text) + 0.0);
    } catch (const std::invalid_argument&) {
        // `red(3+i)/50` gets past this because red is no function; with i at 2 it becomes
        // `red5/50`. A plain word such as `blue` has no bracket after its letters and is returned
        // unchanged. An error in the shade itself is thrown on, as its evaluation stands outside
        // the try.
        if (open == 0 || text[open] != '(' || close == std::string::npos) return text;
    }
    const double shade = Evaluate(std::string_view(text).substr(open, close + 1 - open));
    return fmt::format("{}{}{}", text.substr(0, open), shade, text.substr(close + 1));
}

}  // namespace duskar::bake
