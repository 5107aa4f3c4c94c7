/*
 * Turns numbers into text by a pattern and puts values into the numbered placeholders of a format.
 * `FormatTextWith` copies the plain text and hands each placeholder to `FillPlaceholder`, which
 * passes fractions, and whole numbers that have a pattern, on to `FormatNumber`. That chooses
 * between a letter with a precision and a picture of digit marks; `WriteDigits` rounds and pads
 * for both, except for hexadecimal. Nothing is kept between calls.
 */
#include "platform/ui/text/text_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace duskar {
namespace {

constexpr int DEFAULT_DECIMALS = 2;
// A `double` is sure to hold only 15 decimal digits.
constexpr int MAX_PRECISION = 15;
constexpr int GROUP_LENGTH = 3;

struct DigitPattern {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// The whole text must be a number of zero or more: "12a", "", "-1" and a number too large for an
// `int` give nothing.
std::optional<int> ReadWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

std::string WriteDigits(double number, const DigitPattern& pattern) {
    const int decimalCount = std::min(pattern.maxDecimals, MAX_PRECISION);
    // The nudge keeps a decimal half that binary stores a hair too low, such as 1.005, rounding up.
    const double scaled = std::round(std::nextafter(std::abs(number) * std::pow(10.0, decimalCount), HUGE_VAL));
    // The digits are written as one whole number, at least one digit longer than the decimals, so
    // that the cut below finds a whole part: 0.05 with two decimals becomes 5, then "005", then
    // "0" and "05".
    const std::string digits = fmt::format("{:0{}.0f}", scaled, decimalCount + std::max(pattern.minWholeDigits, 1));

    std::string whole = digits.substr(0, digits.size() - decimalCount);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > pattern.minDecimals && decimals.back() == '0') decimals.pop_back();
    // Without a `0` before the point a lone zero is dropped: "#.##" writes 0.5 as ".5", and "#"
    // writes 0 as nothing.
    if (pattern.minWholeDigits == 0 && whole == "0") whole.clear();
    if (pattern.grouped) {
        std::string grouped;
        for (size_t at = 0; at < whole.size(); ++at) {
            // A comma goes where a multiple of three digits is left: 1234567 gets one before the 2
            // and one before the 5.
            if (at > 0 && (whole.size() - at) % GROUP_LENGTH == 0) grouped += ',';
            grouped += whole[at];
        }
        whole = std::move(grouped);
    }
    // With two decimals -0.001 rounds to nothing, and shows as "0.00" rather than "-0.00".
    return (number < 0 && scaled > 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string WriteByLetter(double number, char letter, std::optional<int> precision) {
    const int decimals = precision.value_or(DEFAULT_DECIMALS);
    const int width = std::clamp(precision.value_or(1), 1, MAX_PRECISION);
    switch (std::toupper(letter)) {
        case 'N': return WriteDigits(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true});
        case 'F': return WriteDigits(number, {.minDecimals = decimals, .maxDecimals = decimals});
        case 'D': return WriteDigits(number, {.minWholeDigits = width});
        // The cast keeps the low 32 bits, so -1 shows as FFFFFFFF.
        case 'X': return fmt::format("{:0{}X}", static_cast<unsigned>(std::llround(number)), width);
        default: throw FormatError(fmt::format("unknown number format '{}'", letter));
    }
}

/// Whatever stands before the first digit mark or after the last is copied.
std::string WriteByPicture(double number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#");
    if (first == std::string_view::npos) return std::string(picture);
    const size_t end = picture.find_last_of("0#") + 1;

    DigitPattern pattern{.minWholeDigits = 0};
    bool inDecimals = false;
    for (const char mark : picture.substr(first, end - first)) {
        if (mark == '.') inDecimals = true;
        if (mark == ',') pattern.grouped = true;
        if (mark != '0' && mark != '#') continue;
        if (inDecimals) ++pattern.maxDecimals;
        // A `0` also fixes the decimals before it: "0.#0" writes 1.5 as 1.50, while "0.0#" leaves
        // it at 1.5.
        if (mark == '0' && inDecimals) pattern.minDecimals = pattern.maxDecimals;
        if (mark == '0' && !inDecimals) ++pattern.minWholeDigits;
    }
    return fmt::format("{}{}{}", picture.substr(0, first), WriteDigits(number, pattern), picture.substr(end));
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ReadWholeNumber(placeholder.substr(0, colon));
    if (!index || *index >= std::ssize(arguments)) throw FormatError(fmt::format("no value for {{{}}}", placeholder));

    const std::string_view pattern = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    const auto& value = arguments[*index].value;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* fraction = std::get_if<double>(&value)) return FormatNumber(*fraction, pattern);
    const long long whole = std::get<long long>(value);
    // Without a pattern a whole number stays out of `double`, which cannot hold each one above
    // 2^53.
    return pattern.empty() ? std::to_string(whole) : FormatNumber(static_cast<double>(whole), pattern);
}

}  // namespace

// Widening through the shortest decimal form keeps 0.1f from showing as 0.10000000149.
FormatArgument::FormatArgument(float number) {
    const std::string digits = fmt::format("{}", number);
    double widened = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    value = widened;
}

std::string FormatNumber(double number, std::string_view pattern) {
    // Infinity and NaN have no digits to lay out, so they ignore the pattern.
    if (pattern.empty() || !std::isfinite(number)) return fmt::format("{}", number);
    if (std::isalpha(static_cast<unsigned char>(pattern.front()))) {
        const std::optional<int> precision = ReadWholeNumber(pattern.substr(1));
        // A letter followed by anything but a whole number belongs to a picture: "x0" is
        // hexadecimal, but "x0.0" writes 1.5 as x1.5.
        if (precision || pattern.size() == 1) return WriteByLetter(number, pattern.front(), precision);
    }
    return WriteByPicture(number, pattern);
}

std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char symbol = format[at];
        if (symbol != '{' && symbol != '}') {
            text += symbol;
        } else if (at + 1 < format.size() && format[at + 1] == symbol) {
            text += format[++at];
        } else {
            const size_t close = format.find('}', at);
            if (symbol == '}' || close == std::string_view::npos) throw FormatError("unmatched brace in a format");
            // The value goes in as it is; braces inside it are not read again.
            text += FillPlaceholder(format.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return text;
}

}  // namespace duskar
