/*
 * Converts between numbers, times, text and colours in free functions that keep no state between
 * calls. Bad input is met in one of three ways: a neutral result (0 for no numbers), a logged
 * message with a fallback value, or, in ToColor alone, an exception for characters that are no
 * hexadecimal digits.
 */
#include "framework/ui_toolkit/utils/conversions.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/core/log.h"

namespace duskar::Varnis::Utils::UtilsClass {

bool ToBool(int v) {
    if (v != 0 && v != 1) Log::Error("The int value is incorrect cannot convert, returning false");
    return v == 1;
}

float RoundToDecimal(float value, int decimalPlaces) {
    // Shifts the wanted decimals in front of the point, rounds there, and shifts back: 2.125 to 2
    // places becomes 212.5, then 212, then 2.12.
    const float multiplier = std::pow(10.0f, static_cast<float>(decimalPlaces));
    return std::nearbyint(value * multiplier) / multiplier;
}

float RandomRange(RandomGenerator& generator, float min, float max) { return min + generator.Value() * (max - min); }

float Average(std::span<const float> numbers) {
    if (numbers.empty()) return 0;
    return std::accumulate(numbers.begin(), numbers.end(), 0.0f) / static_cast<float>(numbers.size());
}

float Median(std::vector<float> numbers) {
    if (numbers.empty()) return 0;
    // The vector is the function's own copy, so sorting it leaves the caller's order alone. For 4,
    // 1, 3, 2 the middle is index 2 and the result (2 + 3) / 2 = 2.5.
    std::ranges::sort(numbers);
    const size_t middle = numbers.size() / 2;
    return numbers.size() % 2 == 1 ? numbers[middle] : (numbers[middle - 1] + numbers[middle]) / 2;
}

std::string GetFormattedTime(const std::tm& dateAndTime) {
    char text[32];
    // strftime returns the number of characters written without the closing null, which is just
    // the length that the string constructor takes.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &dateAndTime)};
}

std::string ToTimeFormat(float seconds) {
    const auto whole = static_cast<long long>(seconds);
    // 3725.9 seconds are cut to 3725: 62 minutes, of which 2 remain after the hour, and 5 seconds,
    // giving "02:05".
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::vector<std::string> SplitIntoWords(std::string_view input) {
    std::vector<std::string> words;
    for (size_t start = input.find_first_not_of(' '); start != std::string_view::npos;) {
        // After the last word `end` is npos: substr then takes all that is left, and the next
        // search starts past the end and finishes the loop. Runs of spaces give no empty words.
        const size_t end = input.find(' ', start);
        words.emplace_back(input.substr(start, end - start));
        start = input.find_first_not_of(' ', end);
    }
    return words;
}

std::string ToHex(Color color) {
    // The cast drops the fraction, so a channel of 0.5 becomes 127 and prints as 7F.
    const auto byte = [](float channel) { return static_cast<int>(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color ToColor(std::string_view hex) {
    if (hex.empty()) {
        Log::Warning("Hex string is null or empty.");
        return Color::Clear();
    }
    // Stripping the sign first lets one length check serve both spellings; it is put back for
    // FromHex below.
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6) {
        Log::Warning("Hex string must be 6 characters long.");
        return Color::Clear();
    }
    const std::optional<Color> color = Color::FromHex(fmt::format("#{}", hex));
    if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", hex));
    return *color;
}

}  // namespace duskar::Varnis::Utils::UtilsClass
