#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace duskar {

/// `total + amount`, held between 0 and `max`. Saved totals may be anything, so a plain sum could overflow.
constexpr int SaturatingAdd(int total, std::int64_t amount, int max = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(total + amount, 0, max));
}

}  // namespace duskar
