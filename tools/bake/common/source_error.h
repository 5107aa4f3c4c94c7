#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace duskar::bake {

/// A mistake in a source, worded like a compiler's so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: error: {}", file, line, message)) {}
};

}  // namespace duskar::bake
