#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/text/rich_text.h"

namespace duskar {

class Font;

/// Where one character of a text went.
struct PlacedCharacter {
    /// Its start on the baseline.
    Vec2 pen{0};
    float advance = 0;
    float size = 0;
    /// The box of its ink or picture. Empty for spaces and line breaks.
    Rect bounds;
};

/// A text broken into lines: one placed character for each of the text's.
struct TextLayout {
    struct Options {
        float fontSize = 1;
        /// Lines break between words to stay within it, and inside a word that is longer by itself.
        float maxWidth = std::numeric_limits<float>::infinity();
        /// Scales the distance from one line to the next.
        float lineSpacing = 1;
        /// The width over the height of each of the text's pictures.
        std::span<const float> pictureAspects{};
    };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
    };

    /// Leaves the text's top left corner at the origin.
    static TextLayout Make(const RichText& text, Font& font, const Options& options);

    /// Moves the text, once, into `box`. `alignment` runs from (0, 0), bottom left, to (1, 1), top right.
    void Align(const Rect& box, Vec2 alignment);

    std::vector<PlacedCharacter> characters;
    std::vector<Line> lines;
    Vec2 size{0};
    bool breaksInsideWord = false;
};

}  // namespace duskar
