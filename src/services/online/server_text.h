#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskar {

/// Cuts at every separator. Nothing is quoted or trimmed, and empty fields stay.
std::vector<std::string> SplitFields(std::string_view text, char separator = ',');

/// Empty unless the text is a whole number, with at most spaces round it.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace duskar
