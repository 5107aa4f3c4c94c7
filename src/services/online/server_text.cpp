/*
 * Small parsers for text that comes from the servers.
 */
#include "services/online/server_text.h"

#include <charconv>

namespace duskar {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last field end is npos, and the oversized length makes substr take all that is
        // left. "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
        fields.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring stop to reach the end rejects trailing characters: " 42 " gives 42, while "4.5",
    // "4 2" and "" give nothing. A number too large for int is reported as an error and also gives
    // nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace duskar
