/*
 * Finds or draws a letter at a rounded pixel size and outline, and packs it into a shared texture.
 * Find looks in the cache and otherwise calls Add, which rasterises the letter, gets a place from
 * Reserve and pastes it there. Reserve fills the texture in shelves from left to right, and when
 * nothing fits it starts a new texture and empties the cache.
 */
#include "platform/ui/text/glyph_atlas.h"

#include <utility>

#include "platform/ui/text/font.h"

namespace duskar {
namespace {

constexpr int TEXTURE_SIDE = 1024;
/// Clear pixels round each glyph, so that its edges blend into nothing.
constexpr int PADDING = 1;

// In pixels. A larger letter is stretched from the largest.
constexpr float SMALLEST_SIZE = 4;
constexpr float LARGEST_SIZE = 256;
constexpr float SIZE_STEP = 0.25f;
/// In font sizes.
constexpr float WIDEST_OUTLINE = 0.5f;

// Quarter steps make nearby sizes share one entry and let floats serve as exact keys: 17.1 becomes
// 17, and an outline of 0.1 of that, 1.7, becomes 1.75.
float Stepped(float pixels) { return std::round(pixels / SIZE_STEP) * SIZE_STEP; }

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t code, float sizePixels, float outline) {
    const float size = Stepped(std::clamp(sizePixels, SMALLEST_SIZE, LARGEST_SIZE));
    const float outlinePixels = Stepped(std::min(outline, WIDEST_OUTLINE) * size);
    const std::tuple key(code, size, outlinePixels);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // Add may clear `_glyphs`, so the entry goes in only afterwards.
    const Glyph glyph = Add(code, size, outlinePixels);
    _glyphs.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t code, float sizePixels, float outlinePixels) {
    const GlyphBitmap ink = _font.Rasterize(code, sizePixels, outlinePixels);
    if (ink.coverage.empty()) return {};

    Bitmap picture(ink.size + 2 * PADDING);
    for (int row = 0; row < ink.size.y; ++row) {
        for (int x = 0; x < ink.size.x; ++x) {
            // Coverage starts at the top row but the picture at the bottom, so rows are flipped.
            // The ink is white with coverage as alpha, which leaves the colour to the vertices.
            picture.At(x + PADDING, ink.size.y - 1 - row + PADDING) = {255, 255, 255,
                                                                       ink.coverage[row * ink.size.x + x]};
        }
    }
    const Vec2Int place = Reserve(picture.Size());
    _texture->Paste(picture, place);

    const Vec2 size = picture.Size();
    // The padding belongs to the quad: ink of 10 by 12 with its top left at (1, 12) gives a quad
    // of 12 by 14 from (0, -1).
    const Vec2 bottomLeft = ink.topLeft - Vec2Int(0, ink.size.y) - PADDING;
    return {_texture,
            {Vec2(place) / Vec2(TEXTURE_SIDE), (Vec2(place) + size) / Vec2(TEXTURE_SIDE)},
            {bottomLeft / sizePixels, (bottomLeft + size) / sizePixels}};
}

Vec2Int GlyphAtlas::Reserve(Vec2Int size) {
    // The next shelf starts past the tallest glyph of this one, whose height is reset in the same
    // step.
    if (_cursor.x + size.x > TEXTURE_SIDE) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (!_texture || _cursor.y + size.y > TEXTURE_SIDE) {
        _texture = Texture::Create(Bitmap(Vec2Int(TEXTURE_SIDE)), TextureFilter::Linear);
        // Cached places refer to the old texture. Glyphs already handed out hold their own pointer
        // to it.
        _glyphs.clear();
        _cursor = Vec2Int(0);
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + Vec2Int(size.x, 0));
}

}  // namespace duskar
