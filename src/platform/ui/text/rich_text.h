#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace duskar {

/// A picture that stands in a line of text.
struct InlinePicture {
    enum class Kind { SpriteName, SpriteIndex, ActionGlyph };

    Kind kind = Kind::SpriteName;
    std::string name;
    int index = 0;
};

/// A letter or a picture, with what the tags round it say.
struct StyledCharacter {
    /// The `code` of every picture.
    static constexpr char32_t PICTURE = 0xFFFC;

    char32_t code = 0;
    /// Its place in `RichText::pictures`, or -1 for a letter.
    int picture = -1;
    std::optional<Color> color{};
    /// Its size is `fixedSize + relativeSize * ` the label's font size.
    float fixedSize = 0;
    float relativeSize = 1;
};

/// A text with its tags read. A tag that is unknown or malformed stays in the text as it was written.
///
///     <color=#ff8800>, <color=red> ... </color>
///     <size=48>, <size=150%>, <size=+8> ... </size>
///     <sprite name=Silver>, <sprite=0>
///     <glyph "Interact">
struct RichText {
    static RichText Parse(std::string_view text);
    /// Takes no notice of tags: for what the player typed.
    static RichText Plain(std::string_view text);

    std::vector<StyledCharacter> characters;
    std::vector<InlinePicture> pictures;
};

}  // namespace duskar
