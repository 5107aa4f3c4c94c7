#pragma once

#include <string>
#include <string_view>

namespace duskar {

/// `text` as a JSON string, quotes included. Bytes that are not UTF-8 become the replacement character.
std::string JsonString(std::string_view text);

}  // namespace duskar
