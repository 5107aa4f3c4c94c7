#pragma once

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace duskar {

/// A format that cannot be read, or that asks for an argument which was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value for `FormatText`: a whole number, a fraction or a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(float number);
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}

    std::variant<long long, double, std::string> value;
};

/// Writes a number by a pattern; halves round away from zero. Throws `FormatError` on an unknown letter.
///
///     ""             as short as possible         1234.5 -> 1234.5
///     "00", "0.0"    `0` is a digit always shown  7 -> 07, 7.0
///     "#,0.0##"      `#` only if needed; a comma  1234.5 -> 1,234.5
///                    groups the thousands
///     "N0", "F2"     so many decimals, with and without groups
///     "D2", "X2"     at least so many decimal or hexadecimal digits
std::string FormatNumber(double number, std::string_view pattern);

/// `FormatText` with a list of arguments made at run time.
std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a text shown to the player: "{0}" is the first argument, "{1:00}" the second by a
/// `FormatNumber` pattern, and "{{" a brace. Throws `FormatError`.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    return FormatTextWith(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace duskar
