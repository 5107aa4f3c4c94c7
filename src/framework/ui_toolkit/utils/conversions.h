#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/random.h"

/// Numbers, times, texts and colours.
namespace duskar::Varnis::Utils::UtilsClass {

inline int ToInt(bool v) { return v ? 1 : 0; }
/// Anything but 0 and 1 is a logged error, and false.
bool ToBool(int v);

/// Halves go to the even neighbour.
float RoundToDecimal(float value, int decimalPlaces);
/// From `min` up to `max`, which may be the smaller.
float RandomRange(RandomGenerator& generator, float min, float max);
inline float ToRadians(float degrees) { return degrees * DEG_TO_RAD; }
inline float ToDegrees(float radians) { return radians * RAD_TO_DEG; }

/// Both are 0 for no numbers.
float Average(std::span<const float> numbers);
float Median(std::vector<float> numbers);

/// As "2024-03-09 17:05:00".
std::string GetFormattedTime(const std::tm& dateAndTime);
/// Minutes and seconds, as "02:05". Whole hours are dropped.
std::string ToTimeFormat(float seconds);

/// The pieces between spaces.
std::vector<std::string> SplitIntoWords(std::string_view input);

/// As "#RRGGBB", each channel truncated.
std::string ToHex(Color color);
/// Reads "RRGGBB" or "#RRGGBB". Another length is a logged warning and gives transparent black; a character that is no
/// hexadecimal digit throws.
Color ToColor(std::string_view hex);

}  // namespace duskar::Varnis::Utils::UtilsClass
