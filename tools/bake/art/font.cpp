/*
 * Renders one line of text into a transparent white image whose alpha is the glyph coverage. The
 * text is decoded into code points, their advances are summed to size the image, and each glyph is
 * then drawn at a moving pen. The font is loaded on first use and kept for later calls.
 */
#include "bake/art/font.h"

#include <cmath>

#include <stb_truetype.h>

#include "bake/common/files.h"

namespace duskar::bake {
namespace {

const stbtt_fontinfo& GameFont() {
    // The font info points into these bytes instead of copying them, so they must live as long as
    // it does.
    static const std::string bytes = ReadFile(DUSKAR_FONT);
    static const stbtt_fontinfo font = [] {
        stbtt_fontinfo info{};
        if (!stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
            throw std::runtime_error("cannot read the font " DUSKAR_FONT);
        }
        return info;
    }();
    return font;
}

std::vector<int> CodePoints(std::string_view text) {
    std::vector<int> points;
    for (unsigned char byte : text) {
        // A continuation byte adds six bits to the code point before it: c3 a9 gives 3, then 3 <<
        // 6 | 29 = e9 in hex.
        if ((byte & 0xc0) == 0x80 && !points.empty()) {
            points.back() = points.back() << 6 | (byte & 0x3f);
        } else {
            points.push_back(byte < 0x80 ? byte : byte & (byte < 0xe0 ? 0x1f : 0x0f));
        }
    }
    return points;
}

}  // namespace

Image RenderText(std::string_view text, int height) {
    const stbtt_fontinfo& font = GameFont();
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(height));
    const auto advance = [&](int point) {
        int width = 0;
        stbtt_GetCodepointHMetrics(&font, point, &width, nullptr);
        return static_cast<int>(std::lround(width * scale));
    };
    int ascent = 0;
    stbtt_GetFontVMetrics(&font, &ascent, nullptr, nullptr);
    const int baseline = static_cast<int>(std::lround(ascent * scale));

    const std::vector<int> points = CodePoints(text);
    int width = 0;
    // Uses the same rounded advances as the drawing loop, so the pen ends exactly at the image's
    // width.
    for (int point : points) width += advance(point);

    Image image(width, std::max(0, height), {255, 255, 255, 0});
    int pen = 0;
    for (int point : points) {
        int w = 0, h = 0, left = 0, top = 0;
        unsigned char* glyph = stbtt_GetCodepointBitmap(&font, scale, scale, point, &w, &h, &left, &top);
        for (int i = 0; glyph && i < w * h; ++i) {
            const int x = pen + left + i % w, y = baseline + top + i / w;
            // Glyphs may overhang their advance or the line height; those pixels are dropped.
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            // Where neighbouring glyphs overlap, the stronger coverage wins.
            image.At(x, y).a = std::max(image.At(x, y).a, glyph[i]);
        }
        stbtt_FreeBitmap(glyph, nullptr);
        pen += advance(point);
    }
    return image;
}

}  // namespace duskar::bake
