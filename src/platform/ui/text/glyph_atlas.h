#pragma once

#include <map>
#include <tuple>

#include "platform/render/texture.h"

namespace duskar {

class Font;

/// The letters that have been drawn, each rasterised at its size on the screen and packed into a texture. When that is
/// full another is begun; the old one lives on for as long as a mesh uses it.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a letter without ink.
        TexturePtr texture;
        Rect uv;
        /// From the pen on the baseline, in font sizes.
        Rect bounds;
    };

    explicit GlyphAtlas(Font& font) : _font(font) {}

    /// `outline` is in font sizes. With one, the glyph is the letter grown by that much.
    Glyph Find(char32_t code, float sizePixels, float outline);

private:
    Glyph Add(char32_t code, float sizePixels, float outlinePixels);
    Vec2Int Reserve(Vec2Int size);

    Font& _font;
    std::map<std::tuple<char32_t, float, float>, Glyph> _glyphs;
    TexturePtr _texture;
    Vec2Int _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace duskar
