#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/scope.h"
#include "bake/art/script.h"

namespace duskar::bake {

/// Splits at each separator that is outside round brackets.
std::vector<std::string> SplitList(const std::string& text, char separator = ',');

/// The words after a line's keyword. Options (`key=value`, or a bare flag) are taken out by name, and the rest in
/// order. Mistakes throw std::invalid_argument.
class Arguments {
public:
    Arguments(const Statement& statement, Scope& scope);

    bool Flag(std::string_view name);
    std::optional<std::string> Option(std::string_view name);
    double NumberOption(std::string_view name, double fallback);
    /// A comma-separated option of `count` numbers, where a single number stands for all; empty when absent.
    std::vector<double> ListOption(std::string_view name, std::size_t count);
    /// Takes out every `key=value` that is left.
    std::vector<std::pair<std::string, std::string>> RemainingOptions();

    bool AtEnd() const { return _words.empty(); }
    /// `what` names the word in the message when there is none.
    std::string Word(std::string_view what);
    double Number(std::string_view what) { return _scope.Evaluate(Word(what)); }
    /// The numbers up to the end or to the next shape operator.
    std::vector<double> Numbers();
    /// Throws if anything has not been taken.
    void ExpectEnd() const;

    Scope& GetScope() { return _scope; }

private:
    Scope& _scope;
    std::vector<std::string> _words;
    std::vector<std::pair<std::string, std::string>> _options;
};

}  // namespace duskar::bake
