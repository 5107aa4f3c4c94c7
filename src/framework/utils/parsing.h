#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

/// Values read from text.
namespace duskar::UtilsClass {

/// Reads points such as "1,2 3.5,-4". A piece that is no point is logged and skipped.
std::vector<Vec2> ConvertToVector2List(std::string_view textCoords);

/// "EUR" for "ES", and so on; "USD" for a country that is not listed.
std::string GetCurrencyByCountryCode(std::string_view countryCode);

}  // namespace duskar::UtilsClass
