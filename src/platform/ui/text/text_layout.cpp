/*
 * Breaks a styled text into lines and gives each character its place. `Make` measures the
 * characters first, cuts lines off the front with `TakeLine` until none are left, and sets each on
 * its baseline, with y falling below zero from the top. `Align` then shifts the finished lines
 * into a box. An index means the same character in the text and in the layout, so a line is just a
 * range of them.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/ui/text/font.h"

namespace duskar {
namespace {

// In font sizes. Capitals and pictures are centred in their line, so that a centred label looks centred.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float PICTURE_HEIGHT = 1.1f;
constexpr float PICTURE_GAP = 0.04f;

/// Lets a text fit the very width that was measured for it.
constexpr float WIDTH_TOLERANCE = 1.0001f;

// Takes in tabs and line breaks, but not the no-break space, which therefore holds its words
// together.
bool IsBlank(char32_t code) { return code <= U' '; }

PlacedCharacter Measure(const StyledCharacter& character, Font& font, const TextLayout::Options& options) {
    const float size = std::max(0.0f, character.fixedSize + character.relativeSize * options.fontSize);
    if (character.picture < 0) {
        const Font::Metrics& metrics = font.MetricsOf(character.code);
        return {Vec2(0), metrics.advance * size, size, {metrics.bounds.min * size, metrics.bounds.max * size}};
    }
    const Vec2 picture = Vec2(options.pictureAspects[character.picture], 1) * PICTURE_HEIGHT * size;
    const float advance = picture.x + 2 * PICTURE_GAP * size;
    return {Vec2(0), advance, size, Rect::Around({advance / 2, font.CapitalHeight() * size / 2}, picture)};
}

void Move(PlacedCharacter& character, Vec2 by) {
    character.pen += by;
    character.bounds = {character.bounds.min + by, character.bounds.max + by};
}

/// The longest line that starts at `first`.
TextLayout::Line TakeLine(const RichText& text, TextLayout& layout, size_t first, float maxWidth) {
    TextLayout::Line line{first, first};
    TextLayout::Line atLastSpace = line;
    // A word too long for a line, such as a folder's path, is best broken after one of its slashes.
    TextLayout::Line atLastSlash = line;
    float pen = 0;
    while (line.end < text.characters.size()) {
        const char32_t code = text.characters[line.end].code;
        pen += layout.characters[line.end].advance;
        // A blank may hang over the edge and does not end the line. The first character is taken
        // however wide it is, since an empty line would keep `Make` looping forever.
        if (!IsBlank(code) && pen > maxWidth * WIDTH_TOLERANCE && line.end > first) {
            // With room for 10 and characters 3 wide, "ab cd" overflows at the c and goes back to
            // "ab ", whose width is 6.
            if (atLastSpace.end > first) return atLastSpace;
            if (atLastSlash.end > first) return atLastSlash;
            layout.breaksInsideWord = true;
            break;
        }
        ++line.end;
        if (code == U'\n') break;
        if (IsBlank(code)) {
            atLastSpace = line;
        } else {
            line.width = pen;
            if (code == U'/') atLastSlash = line;
        }
    }
    return line;
}

}  // namespace

TextLayout TextLayout::Make(const RichText& text, Font& font, const Options& options) {
    TextLayout layout;
    layout.characters.reserve(text.characters.size());
    for (const StyledCharacter& character : text.characters) {
        layout.characters.push_back(Measure(character, font, options));
    }

    float top = 0;
    for (size_t first = 0; first < layout.characters.size(); first = layout.lines.back().end) {
        const Line& line = layout.lines.emplace_back(TakeLine(text, layout, first, options.maxWidth));
        const auto characters = std::span(layout.characters).subspan(line.first, line.end - line.first);
        const float fontSize = std::ranges::max(characters, {}, &PlacedCharacter::size).size;
        const float height = fontSize * LINE_HEIGHT;

        // The capitals stand in the middle of the line: at size 40, if they are 0.7 high, the line
        // is 48 and the baseline 38 below its top, which leaves 10 above and below them.
        Vec2 pen(0, -top - (height + font.CapitalHeight() * fontSize) / 2);
        for (PlacedCharacter& character : characters) {
            Move(character, pen);
            pen.x += character.advance;
        }
        // The last line counts without its spacing: two lines of 48 at 1.5 make 72 + 48 = 120.
        layout.size = {std::max(layout.size.x, line.width), top + height};
        top += height * options.lineSpacing;
    }
    return layout;
}

void TextLayout::Align(const Rect& box, Vec2 alignment) {
    const float top = box.max.y - (box.Size().y - size.y) * (1 - alignment.y);
    for (const Line& line : lines) {
        const float left = box.min.x + (box.Size().x - line.width) * alignment.x;
        for (size_t i = line.first; i < line.end; ++i) Move(characters[i], {left, top});
    }
}

}  // namespace duskar
