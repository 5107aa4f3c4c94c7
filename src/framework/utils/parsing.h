#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace duskar {
class TextInput;
}

/// Values read from text.
namespace duskar::UtilsClass {

/// What was typed into `input` as a number, or 0. A lone minus in a field for positive numbers is replaced by "0".
float GetFloat(TextInput& input, std::string_view number, bool isPositive = true);
int GetInt(TextInput& input, std::string_view number, bool isPositive = true);

/// Reads points such as "1,2 3.5,-4". A piece that is no point is logged and skipped.
std::vector<Vec2> ConvertToVector2List(std::string_view textCoords);

/// "EUR" for "ES", and so on; "USD" for a country that is not listed.
std::string GetCurrencyByCountryCode(std::string_view countryCode);

}  // namespace duskar::UtilsClass
