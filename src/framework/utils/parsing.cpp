/*
 * Reads numbers, points and currency codes from text without throwing on malformed input. Parse is
 * the strict core: it yields a number or nothing, and its callers decide what nothing means, which
 * is 0 for an input field and a skipped piece for a list of points.
 */
#include "framework/utils/parsing.h"

#include <charconv>
#include <optional>

#include "framework/ui_toolkit/utils/conversions.h"
#include "framework/utils/lists.h"
#include "platform/core/log.h"
#include "platform/ui/widgets/text_input.h"

namespace duskar::UtilsClass {
namespace {

constexpr std::string_view EURO_COUNTRIES[] = {"EE", "ES", "MT", "DE", "PT", "NL", "MC", "ME", "IE",
                                               "SK", "SI", "IT", "GR", "FR", "LV", "FI", "LU", "LT"};
constexpr std::pair<std::string_view, std::string_view> OTHER_CURRENCIES[] = {
    {"MX", "MXN"}, {"PE", "PEN"}, {"UY", "UYU"}, {"CO", "COP"}, {"CL", "CLP"}};

/// Empty unless the whole text is a number.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Checking the end pointer rejects a number with something after it: "12a" gives nothing, and
    // so does "3.5" read as an int. Empty text and values out of the type's range fail by the
    // error code.
    if (result.ec != std::errc() || result.ptr != end) return {};
    return number;
}

template <class Number>
Number ParseInput(TextInput& input, std::string_view number, bool isPositive) {
    // Where negative numbers are allowed, a lone "-" also counts as 0 but the field is left as it
    // is, so the user can go on to type "-5".
    if (!isPositive || number != "-") return Parse<Number>(number).value_or(0);
    input.SetText("0");
    return 0;
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    const std::optional<float> x = Parse<float>(text.substr(0, comma));
    // All that follows the first comma must be one number, so "1,2,3" is no point.
    const std::optional<float> y = Parse<float>(text.substr(comma + 1));
    if (!x || !y) return {};
    return Vec2(*x, *y);
}

}  // namespace

float GetFloat(TextInput& input, std::string_view number, bool isPositive) {
    return ParseInput<float>(input, number, isPositive);
}

int GetInt(TextInput& input, std::string_view number, bool isPositive) {
    return ParseInput<int>(input, number, isPositive);
}

std::vector<Vec2> ConvertToVector2List(std::string_view textCoords) {
    std::vector<Vec2> points;
    // Spaces separate the points, so none may stand inside one: "1, 2" is split into "1," and "2",
    // and both are skipped.
    for (const std::string& piece : Varnis::Utils::UtilsClass::SplitIntoWords(textCoords)) {
        if (const std::optional<Vec2> point = ParsePoint(piece)) {
            points.push_back(*point);
        } else {
            Log::Info("Error processing coordinate: {}", piece);
        }
    }
    return points;
}

std::string GetCurrencyByCountryCode(std::string_view countryCode) {
    // Codes are compared exactly, capitals included: "es" matches neither table and falls through
    // to "USD".
    if (Contains(EURO_COUNTRIES, countryCode)) return "EUR";
    for (const auto& [country, currency] : OTHER_CURRENCIES) {
        if (country == countryCode) return std::string(currency);
    }
    return "USD";
}

}  // namespace duskar::UtilsClass
