#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8, which every `std::string` in the game holds, and code points.
namespace duskar::Utf8 {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Each byte that is not part of a well-formed sequence becomes `REPLACEMENT_CHARACTER`.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Upper case for ASCII and the Latin-1 letters, which cover the game's languages.
std::string ToUpper(std::string_view text);

}  // namespace duskar::Utf8
