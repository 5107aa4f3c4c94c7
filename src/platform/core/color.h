/*
 * A plain color value whose arithmetic works channel by channel, alpha included. The operators do
 * not clamp, so results can leave 0..1, and ToHex clamps only what it prints.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duskar {

/// Red, green, blue and straight (not premultiplied) alpha, each 0..1.
struct Color {
    // The defaults make opaque white, which leaves another color unchanged when multiplied with
    // it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Expects 0..255 and does not clamp: 51 gives 0.2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    /// As "#RRGGBBAA".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so opaque white times 0.5 is also half transparent. WithAlpha changes
    // alpha alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    // Compares the floats exactly, so a rounding difference makes two colors unequal.
    bool operator==(const Color&) const = default;
};

}  // namespace duskar
