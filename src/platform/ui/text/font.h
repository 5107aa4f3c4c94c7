#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace duskar {

/// A letter drawn at one size: how much of each pixel it covers, top row first.
struct GlyphBitmap {
    Vec2Int size{0};
    /// From the pen on the baseline to the top left corner, y up.
    Vec2Int topLeft{0};
    std::vector<std::uint8_t> coverage;
};

/// A typeface. Its measures are fractions of the font size and the same at every size, so a text breaks its lines
/// alike in every window, and with none. A character that it lacks shows as a question mark.
class Font {
public:
    struct Metrics {
        float advance = 0;
        /// The box of the ink, from the pen on the baseline. Empty for a space.
        Rect bounds;
    };

    /// Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    const Metrics& MetricsOf(char32_t code);
    float CapitalHeight() { return MetricsOf(U'H').bounds.max.y; }

    /// Draws a letter, grown on every side by `outlinePixels`.
    GlyphBitmap Rasterize(char32_t code, float sizePixels, float outlinePixels);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

}  // namespace duskar
