/*
 * Checks what text and images look like, from the line breaks and quads they produce down to the
 * pixels on the screen. Tests of text read the layout or the mesh of a single label, while tests
 * of fills, world text and scaled art render a frame and examine a screenshot. Expected pixels are
 * worked out from a 1920 by 1080 screen with its origin at the bottom left.
 */
#include "platform/render/atlas.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_test.h"

namespace duskar {
namespace {

class GraphicsTest : public UITest {
protected:
    // The fields are pasted between the braces of the Text component, so they have to be written
    // as its entries. The size may be one number or a pair.
    Ref<Text> ShowText(std::string_view size, std::string_view fields) {
        const auto label =
            fmt::format(" [{{components: {{RectTransform: {{size: {}}}, Text: {{{}}}}}}}]", size, fields);
        return Show(label)->GetComponentInChildren<Text>();
    }

    static Bitmap Screenshot() { return System::Get<RenderSystem>().Screenshot(); }
};

TEST_F(GraphicsTest, TextWrapsBetweenWordsAndInsideOneThatIsTooLong) {
    const auto text = ShowText("[200, 400]", R"(text: "one two three\nfour wwwwwwwwww", align: top-right)");
    std::vector<size_t> starts;
    for (const auto& line : text->Layout().lines) starts.push_back(line.first);
    // The lines begin at "one", "three", "four" and the first w. The fifth start, 25, lies inside
    // the long word: six of its letters fill a line.
    EXPECT_THAT(starts, testing::ElementsAre(0, 8, 14, 19, 25));
    // The text is aligned right in a box 200 wide, so its edge is 100 from the middle. Character 7
    // is the space after "two", and the caret before it stands exactly on that edge.
    EXPECT_NEAR(text->CaretX(7), 100, 0.01) << "the space at a break does not push the line from the edge";
}

TEST_F(GraphicsTest, APathTooLongForItsLineBreaksAfterItsSlashes) {
    const auto text = ShowText("[200, 400]", R"(text: "in /home/player/.local/share/duskar")");
    // Lines are given as character positions, so the text is decoded from UTF-8 before it is cut
    // up.
    const std::u32string characters = Utf8::Decode(text->GetText());
    std::vector<std::u32string> lines;
    for (const auto& line : text->Layout().lines) lines.push_back(characters.substr(line.first, line.end - line.first));
    EXPECT_THAT(lines, testing::ElementsAre(U"in ", U"/home/", U"player/", U".local/", U"share/", U"duskar"));
    EXPECT_FALSE(text->Layout().breaksInsideWord);
}

TEST_F(GraphicsTest, AutoSizeShrinksOnlyAsFarAsNeeded) {
    const auto text = ShowText("[300, 80]", "text: Congratulations, fontSize: 60, autoSize: true");
    EXPECT_EQ(text->Layout().lines.size(), 1u);
    // The upper bound proves that the word fits, and the lower one that it was not shrunk more
    // than it had to be.
    EXPECT_THAT(text->Layout().size.x, testing::AllOf(testing::Gt(280), testing::Le(300.1)));
    text->SetText("Hi");
    // A short text gets the full size back: the shrinking is worked out again for each text.
    EXPECT_EQ(text->Layout().characters[0].size, 60);
}

TEST_F(GraphicsTest, PicturesAreFoundByNameNumberAndTheDeviceInUse) {
    const auto text = ShowText("600", R"(text: '<sprite name=Gold><sprite=2><glyph "Interact">')");
    const auto shows = [&](size_t index, const char* sprite) {
        return text->Mesh().at(index).vertices[0].uv == Atlas::GetSprite(sprite)->Uv().min;
    };
    EXPECT_TRUE(shows(0, "icons/coin_gold"));
    EXPECT_TRUE(shows(1, "icons/coin_premium"));
    EXPECT_TRUE(shows(2, "glyphs/key_e"));
    // Using the gamepad changes the device in use, and the picture for the action has to follow
    // without the text being set again.
    Press(PadButton::North);
    EXPECT_TRUE(shows(2, "glyphs/pad_south"));

    text->SetText(R"(<sprite=99><sprite name=Tin><glyph "Fly">)");
    // Each unknown picture becomes a question mark, and each mark takes two quads because of its
    // outline: 3 × 2 = 6.
    EXPECT_EQ(text->Mesh().size(), 6u) << "three outlined question marks";
}

TEST_F(GraphicsTest, CharactersCanBeHiddenMovedAndColoured) {
    const auto text = ShowText("600", "text: a bc, outlineWidth: 0, maxVisibleCharacters: 3");
    // The three visible characters are a, the space and b. A space has no quad, so character 2 is
    // found at mesh index 1.
    ASSERT_EQ(text->Mesh().size(), 2u);
    const Vertex rest = text->Mesh()[1].vertices[0];

    text->EditCharacter(2)[0].position.y += 10;
    text->EditCharacter(2)[0].color = Color::Black();
    EXPECT_NEAR(text->Mesh()[1].vertices[0].position.y, rest.position.y + 10, 0.001);
    EXPECT_EQ(text->Mesh()[1].vertices[0].color, Color::Black());

    // Undoes the edits made to single characters, so b is back at the position noted before.
    text->ResetCharacters();
    text->SetMaxVisibleCharacters(Text::ALL_CHARACTERS);
    EXPECT_EQ(text->Mesh().size(), 3u);
    EXPECT_EQ(text->Mesh()[1].vertices[0].position, rest.position);
}

TEST_F(GraphicsTest, FillsMasksGroupsAndOrderShowOnTheScreen) {
    Show(R"(
      - components: {RectTransform: {anchor: bottom-left, size: 100}, RectMask: {}, CanvasGroup: {alpha: 0.5}}
        children: [{components: {RectTransform: {size: 400}, Image: {color: "#ffffff"}}}]
      - components:
          RectTransform: {anchor: bottom-right, size: [400, 100]}
          Image: {color: "#ff0000", fill: FromLeft, fillAmount: 0.25}
      - components: {RectTransform: {size: 200}, Image: {color: "#00ff00", fill: Clockwise, fillAmount: 0.3}})",
         1);
    // Shown later but with the default order, this black sheet still lies behind the pictures,
    // which have order 1.
    Show(R"( [{components: {Image: {color: "#000000"}}}])");

    const Bitmap screen = Screenshot();
    // White at half opacity over black gives about 128. The next point is past the mask's edge at
    // 100, though the image itself is larger.
    EXPECT_NEAR(screen.At(50, 50).r, 128, 2);
    EXPECT_EQ(screen.At(110, 50).r, 0);
    // The bar begins at 1920 - 400 = 1520, and a quarter of it ends at 1620, between the two
    // points.
    EXPECT_EQ(screen.At(1615, 50).r, 255);
    EXPECT_EQ(screen.At(1625, 50).r, 0);
    // 0.3 of a turn is 108 degrees clockwise from the top. The three points lie at 45, 135 and 315
    // degrees around the centre (960, 540), so only the first is filled.
    EXPECT_EQ(screen.At(1055, 635).g, 255);
    EXPECT_EQ(screen.At(1040, 460).g, 0);
    EXPECT_EQ(screen.At(900, 600).g, 0);
}

TEST_F(GraphicsTest, TextInTheWorldIsAsLargeAsOnTheScreen) {
    Spawn(R"({components: {Camera: {backgroundColor: "#000000"}}})");
    const auto whitePixels = [] {
        const Bitmap screen = Screenshot();
        return static_cast<double>(std::ranges::count(screen.Pixels(), Pixel{255, 255, 255, 255}));
    };
    const auto popup = Spawn("{position: [3, 2], components: {WorldCanvas: {}, Text: {text: '128', fontSize: 90}}}");
    const double inWorld = whitePixels();
    // Hidden before the second count, so that the two texts are not added together.
    popup->SetActive(false);
    ShowText("600", "text: '128', fontSize: 90");
    // Keeps the comparison below from passing when neither text is drawn at all.
    EXPECT_GT(inWorld, 500);
    EXPECT_NEAR(whitePixels(), inWorld, inWorld * 0.05);
}

TEST_F(GraphicsTest, ArtDrawnSmallerThanItsPixelsLosesNoRow) {
    const auto image =
        Show(R"( [{name: Art, components: {RectTransform: {size: 6}, Image: {}}}])")->GetComponentInChildren<Image>();
    // Eight rows share six pixels, so taking just the nearest row for each pixel would skip two of
    // them. One row at a time is white on black, and some pixel of the column must show it
    // clearly.
    for (int row = 0; row < 8; ++row) {
        Bitmap art({8, 8}, Pixel{0, 0, 0, 255});
        for (int x = 0; x < 8; ++x) art.At(x, row) = Pixel{255, 255, 255, 255};
        image->SetTexture(Texture::Create(std::move(art)));
        RunFrames();
        const Bitmap screen = Screenshot();
        const auto [left, bottom, width, height] = BoxOf("Art");
        int brightest = 0;
        for (int y = bottom; y < bottom + height; ++y) brightest = std::max<int>(brightest, screen.At(left + 3, y).r);
        EXPECT_GT(brightest, 100) << "row " << row;
    }
}

}  // namespace
}  // namespace duskar
