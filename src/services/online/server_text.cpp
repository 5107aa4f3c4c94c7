#include "services/online/server_text.h"

#include <charconv>
#include <ranges>

namespace duskar {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (const auto field : std::views::split(text, separator)) fields.emplace_back(field.begin(), field.end());
    return fields;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace duskar
