/*
 * Reads a font through FreeType and gives measures for layout and coverage bitmaps for drawing.
 * MetricsOf works in unscaled font units and caches its results, while Rasterize sets a pixel
 * size, renders one letter and, for an outline, thickens it with Grown. Both load into the face's
 * single glyph slot, so each copies what it needs before another load overwrites it.
 */
#include "platform/ui/text/font.h"

#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>

namespace duskar {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 ToSubpixels(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{Vec2Int(source.width, source.rows), Vec2Int(glyph.bitmap_left, glyph.bitmap_top), {}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows in the source lie `pitch` bytes apart, which can be more than the width; the copy
        // is packed without gaps.
        const unsigned char* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

/// Stamps a disc on every pixel of the letter's edge. Unlike stroking its curves, this leaves no specks where the
/// outline closes a narrow gap, as in an A.
GlyphBitmap Grown(const GlyphBitmap& ink, float radius) {
    constexpr float FULL = 255;
    // Rounded up so that the margin holds the whole disc: a radius of 1.5 gives a reach of 2, and
    // a 10 by 12 letter becomes 14 by 16.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{ink.size + 2 * reach, ink.topLeft + Vec2Int(-reach, reach), {}};
    grown.coverage.resize(static_cast<size_t>(grown.size.x) * grown.size.y);

    const auto inkAt = [&](int x, int y) -> float {
        return x < 0 || y < 0 || x >= ink.size.x || y >= ink.size.y ? 0 : ink.coverage[y * ink.size.x + x];
    };
    const auto stamp = [&](int x, int y, int extent) {
        // Partly covered pixels stamp a smaller disc, which keeps the edge smooth. With a radius
        // of 1.5, a full pixel has an edge of 2.5: one pixel away is still full, two away gets
        // half.
        const float edge = radius + inkAt(x, y) / FULL;
        for (int dy = -extent; dy <= extent; ++dy) {
            for (int dx = -extent; dx <= extent; ++dx) {
                std::uint8_t& pixel = grown.coverage[(y + reach + dy) * grown.size.x + x + reach + dx];
                if (pixel == FULL) continue;
                // Overlapping discs keep the strongest value; adding them up would darken the soft
                // rim.
                pixel = std::max(pixel, static_cast<std::uint8_t>(Clamp01(edge - Length(Vec2(dx, dy))) * FULL));
            }
        }
    };
    for (int y = 0; y < ink.size.y; ++y) {
        for (int x = 0; x < ink.size.x; ++x) {
            // Only pixels with a neighbour that is not full pay for a whole disc; the rest stamp
            // just themselves. Outside the bitmap counts as clear, so ink on its border is an
            // edge.
            const bool isInside =
                std::min({inkAt(x - 1, y), inkAt(x + 1, y), inkAt(x, y - 1), inkAt(x, y + 1)}) == FULL;
            if (inkAt(x, y) > 0) stamp(x, y, isInside ? 0 : reach);
        }
    }
    return grown;
}

}  // namespace

struct Font::Face {
    // Closes the face as well, which belongs to the library.
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt IndexOf(char32_t code) const {
        // FreeType answers 0 for a character that the font lacks.
        const FT_UInt index = FT_Get_Char_Index(face, code);
        return index != 0 ? index : FT_Get_Char_Index(face, '?');
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, Metrics> metrics;
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    // These calls return 0 on success, and the face is not opened if the library failed. On a
    // throw, `_face` is already built and so frees what was opened.
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, file.c_str(), 0, &_face->face)) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
}

Font::~Font() = default;

const Font::Metrics& Font::MetricsOf(char32_t code) {
    // The entry stays in the map even if the load fails, with zero measures, so a failure is not
    // tried again. Later insertions do not move it, and the returned reference stays good for the
    // font's lifetime.
    const auto [entry, isNew] = _face->metrics.try_emplace(code);
    const bool isControl = code < U' ';
    if (isNew && !isControl && !FT_Load_Glyph(_face->face, _face->IndexOf(code), FT_LOAD_NO_SCALE)) {
        const FT_Glyph_Metrics& glyph = _face->face->glyph->metrics;
        const float em = _face->face->units_per_EM;
        // The bearing is the top of the ink, so the height is taken off to reach the bottom: a top
        // of 1400 and a height of 1500 give -100, just below the baseline.
        const Vec2 bottomLeft(glyph.horiBearingX, glyph.horiBearingY - glyph.height);
        entry->second.advance = static_cast<float>(glyph.horiAdvance) / em;
        entry->second.bounds = {bottomLeft / em, (bottomLeft + Vec2(glyph.width, glyph.height)) / em};
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, float sizePixels, float outlinePixels) {
    FT_Face face = _face->face;
    // Light hinting moves edges only vertically, so it sharpens without changing the widths that the layout used.
    if (FT_Set_Char_Size(face, 0, ToSubpixels(sizePixels), 0, 0) ||
        FT_Load_Glyph(face, _face->IndexOf(code), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER)) {
        return {};
    }
    const GlyphBitmap ink = CopyBitmap(*face->glyph);
    return outlinePixels > 0 ? Grown(ink, outlinePixels) : ink;
}

}  // namespace duskar
