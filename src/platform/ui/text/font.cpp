#include "platform/ui/text/font.h"

#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace duskar {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 ToSubpixels(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{Vec2Int(source.width, source.rows), Vec2Int(glyph.left, glyph.top), {}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        const unsigned char* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace

struct Font::Face {
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_UInt IndexOf(char32_t code) const {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        return index != 0 ? index : FT_Get_Char_Index(face, '?');
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, Metrics> metrics;
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, file.c_str(), 0, &_face->face) ||
        FT_Stroker_New(_face->library, &_face->stroker)) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
}

Font::~Font() = default;

const Font::Metrics& Font::MetricsOf(char32_t code) {
    const auto [entry, isNew] = _face->metrics.try_emplace(code);
    const bool isControl = code < U' ';
    if (isNew && !isControl && !FT_Load_Glyph(_face->face, _face->IndexOf(code), FT_LOAD_NO_SCALE)) {
        const FT_Glyph_Metrics& glyph = _face->face->glyph->metrics;
        const float em = _face->face->units_per_EM;
        const Vec2 bottomLeft(glyph.horiBearingX, glyph.horiBearingY - glyph.height);
        entry->second.advance = static_cast<float>(glyph.horiAdvance) / em;
        entry->second.bounds = {bottomLeft / em, (bottomLeft + Vec2(glyph.width, glyph.height)) / em};
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, float sizePixels, float outlinePixels) {
    FT_Face face = _face->face;
    FT_Glyph glyph = nullptr;
    // Light hinting moves edges only vertically, so it sharpens without changing the widths that the layout used.
    if (FT_Set_Char_Size(face, 0, ToSubpixels(sizePixels), 0, 0) ||
        FT_Load_Glyph(face, _face->IndexOf(code), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outlinePixels > 0) {
        FT_Stroker_Set(_face->stroker, ToSubpixels(outlinePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, _face->stroker, false, true);
    }
    GlyphBitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace duskar
