/*
 * Lets nlohmann/json quote and escape; its default error handler would throw on invalid UTF-8.
 */
#include "platform/storage/json.h"

#include <nlohmann/json.hpp>

namespace duskar {

std::string JsonString(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace duskar
