/*
 * Converts colors to and from hex text with 8 bits for each channel.
 */
#include "platform/core/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "platform/core/math.h"

namespace duskar {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);

    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, bits, 16);
    // The whole rest must be hex digits: "#12g" stops early and "#" has none, so both give an
    // empty result.
    if (error != std::errc() || end != last) return {};

    const auto digits = [bits](int shift, uint32_t mask) { return static_cast<int>((bits >> shift) & mask); };
    switch (text.size()) {
        // A short digit stands for itself doubled, which is a product with 17: "#f80" gives 255,
        // 136 and 0.
        case 3: return FromBytes(digits(8, 0xf) * 17, digits(4, 0xf) * 17, digits(0, 0xf) * 17);
        case 6: return FromBytes(digits(16, 0xff), digits(8, 0xff), digits(0, 0xff));
        case 8: return FromBytes(digits(24, 0xff), digits(16, 0xff), digits(8, 0xff), digits(0, 0xff));
        default: return {};
    }
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits. 0.5 becomes 127.5, which rounds to 128 and prints
    // as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace duskar
