/*
 * Checks how rich text is parsed into styled characters and pictures, and that whatever is no
 * readable tag is shown as it was written. The style and picture cases read the parsed result
 * directly, while the others encode its characters back to UTF-8 and compare that with the input.
 */
#include "platform/ui/text/rich_text.h"

#include <gtest/gtest.h>

#include "platform/ui/text/utf8.h"

namespace duskar {
namespace {

std::string Shown(std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : RichText::Parse(text).characters) codes += character.code;
    return Utf8::Encode(codes);
}

TEST(RichTextTest, TagsNestAndCloseBackToTheOuterStyle) {
    const auto text = RichText::Parse("a<color=red>b<color=#00F><size=150%>c</color><size=30>d</size></size></color>e");
    const auto& characters = text.characters;
    // Tags leave no characters behind: only the letters a to e remain.
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_FALSE(characters[0].color);
    EXPECT_EQ(characters[2].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(characters[2].relativeSize, 1.5f);
    EXPECT_EQ(characters[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(characters[3].fixedSize, 30);
    // A fixed size sets the relative one to 0. Once the tags are closed, "e" is back at a relative
    // size of 1.
    EXPECT_EQ(characters[3].relativeSize, 0);
    EXPECT_FALSE(characters[4].color);
    EXPECT_EQ(characters[4].relativeSize, 1);
}

TEST(RichTextTest, ReadsPictures) {
    const auto text = RichText::Parse(R"(<sprite name=Silver> <sprite=2><glyph "Interact">)");
    ASSERT_EQ(text.pictures.size(), 3u);
    EXPECT_EQ(text.pictures[0].name, "Silver");
    EXPECT_EQ(text.pictures[1].index, 2);
    EXPECT_EQ(text.pictures[2].name, "Interact");
    // The space between the sprites is character 1, so the glyph is character 3, and it points to
    // entry 2 of the pictures.
    EXPECT_EQ(text.characters[3].picture, 2);
}

TEST(RichTextTest, ShowsMalformedTagsAsWritten) {
    for (const char* text : {"<", "a > b", "<>", "<color=", "<color=nope>x", "<size=nan>", "<size=%>", "<sprite=x>",
                             "<glyph \"\">", "<unknown>", "¿año? €😀"}) {
        EXPECT_EQ(Shown(text), text);
    }
    // The second closing tag has nothing left to close, and is dropped rather than shown.
    EXPECT_EQ(Shown("1 < 2 <color=red>!</color></color>"), "1 < 2 !");
}

TEST(RichTextTest, ReplacesMalformedBytes) {
    EXPECT_EQ(Shown("a\xFFz"), "a\uFFFDz");
    // A sequence cut short gives one replacement for each byte, not one for the whole. The same
    // goes for an overlong form and for a surrogate.
    EXPECT_EQ(Shown("\xE2\x82"), "\uFFFD\uFFFD");
    EXPECT_EQ(Shown("\xC0\x80"), "\uFFFD\uFFFD");
    EXPECT_EQ(Shown("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace duskar
