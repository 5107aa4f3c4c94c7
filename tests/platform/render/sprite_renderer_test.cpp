/*
 * Checks the order in which sprites are drawn, how materials colour them, who shares a material,
 * and how sprites are flipped, tiled and batched. Show() spawns a renderer from data fields, and
 * the tests then read pixels where sprites overlap or end. Sprites are one unit wide unless tiled,
 * so small offsets still leave them covering the same point.
 */
#include "platform/render/sprite_renderer.h"

#include "render_test.h"

namespace duskar {
namespace {

class SpriteRendererTest : public RenderTest {
protected:
    Ref<SpriteRenderer> Show(std::string_view fields, Vec2 position = {0, 0}) {
        return Spawn(fmt::format("components: {{SpriteRenderer: {{{}}}}}", fields), {.position = position})
            ->GetComponent<SpriteRenderer>();
    }
};

TEST_F(SpriteRendererTest, SortsByLayerThenOrderThenHeight) {
    const auto red = Show("sprite: red", {0, -0.1f});
    const auto green = Show("sprite: green");
    // With layer and order equal, the lower sprite is in front.
    EXPECT_EQ(SeenAt({0, 0}), RED);
    green->SetSortingOrder(1);
    EXPECT_EQ(SeenAt({0, 0}), GREEN);
    red->SetSortingLayer(SortingLayer::Named("Player"));
    EXPECT_EQ(SeenAt({0, 0}), RED);
    red->GetObject().SetActive(false);
    EXPECT_EQ(SeenAt({0, 0}), GREEN);
    green->GetObject().Destroy();
    RunFrames();
    EXPECT_THAT(SeenAt({0, 0}), Shows("#000"));
}

TEST_F(SpriteRendererTest, AGroupSortsAsOneAndKeepsItsPartsInOrder) {
    Spawn(R"(
components: {SortingGroup: {}}
children:
  - {name: Back, position: [0, -0.3], components: {SpriteRenderer: {sprite: blue, sortingOrder: 5}}}
  - {name: Front, position: [0, 0.3], components: {SpriteRenderer: {sprite: red, sortingOrder: 5}}}
)");
    const auto other = Show("sprite: green", {0, 0.1f});
    // By height alone Back would cover Front. Inside the group the later child wins, and outside
    // it the group counts as one sprite at the root's height and order: green at 0.1 is behind it,
    // green at -0.1 in front, whatever the parts' own order of 5.
    EXPECT_EQ(SeenAt({0, 0}), RED);
    other->GetObject().SetPosition({0, -0.1f});
    EXPECT_EQ(SeenAt({0, 0}), GREEN);
}

TEST_F(SpriteRendererTest, MaterialsShadeThePixels) {
    // Expected colours are over the blue background. In the first, the tint turns red to black and
    // the flash then goes 70% of the way to white: 0.7 x 255 = 179, or b3. In the second, the
    // flash gives #ffb3b3, and half of that over blue is #8059d9. Additive keeps the full blue and
    // adds half the red.
    const std::pair<std::string, std::string> CASES[] = {
        {"sprite: red, material: {white: true, tint: '#00f'}", "#b3b3b3"},
        {"sprite: red, material: {white: true}, alpha: 0.5", "#8059d9"},
        // The flash leaves the outline's ink as it is.
        {"sprite: ink, material: {white: true}", "#120d1a"},
        {"sprite: red, material: {hue: 120}", "#0f0"},
        {"sprite: red, material: {saturation: 0}", "#4c4c4c"},
        {"sprite: white, color: '#ff0', material: {tint: '#80ffff'}", "#80ff00"},
        {"sprite: red, material: {hitBlend: 0.5}", "#ff8080"},
        {"sprite: red, alpha: 0.5", "#800080"},
        {"sprite: red, alpha: 0.5, material: additive", "#8000ff"},
        {"sprite: red, material: {blend: Additive, hue: 120}", "#0ff"},
    };
    Atlas::Define("ink", {Square(Pixel{18, 13, 26, 255})});
    camera->SetBackgroundColor(BLUE.ToColor());
    for (const auto& [fields, expected] : CASES) {
        const auto renderer = Show(fields);
        EXPECT_THAT(SeenAt({0, 0}), Shows(expected)) << fields;
        // A renderer left on would show through the next translucent or additive case.
        renderer->SetEnabled(false);
    }
}

TEST_F(SpriteRendererTest, AnOutlineIsOnePixelWideAndIgnoresTheAtlasRoundTheSprite) {
    const TexturePtr page = Texture::Create(Bitmap({64, 64}, RED));
    const auto renderer = Show("");
    // The rect cuts 32 by 32 pixels out of a page that is red all round, so an outline that read
    // past the rect would find opaque pixels there.
    renderer->SetSprite(
        std::make_shared<Sprite>(Sprite{.texture = page, .rect = {{8, 8}, {40, 40}}, .pivot = {16, 16}}));
    renderer->EditMaterial().EnableKeyword("_OUTLINE_ON");
    renderer->EditMaterial().SetColor("_OutlineColor", GREEN.ToColor());

    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // The sprite ends 16 pixels from its centre. These are the middles of its last pixel, the
        // outline's pixel and the one beyond.
        EXPECT_THAT(SeenAt(side * 15.5f / 32.0f), Shows("#f00"));
        EXPECT_THAT(SeenAt(side * 16.5f / 32.0f), Shows("#0f0"));
        EXPECT_THAT(SeenAt(side * 17.5f / 32.0f), Shows("#000"));
    }
    EXPECT_THROW(renderer->EditMaterial().SetFloat("_OutlineColor", 1), std::invalid_argument);
}

TEST_F(SpriteRendererTest, EditingReachesSharersButNeverANamedMaterial) {
    const auto left = Show("sprite: red, material: plain", {-1, 0});
    const auto right = Show("sprite: red, material: plain", {1, 0});
    // Editing a named material first gives this renderer its own copy, so the right one stays red.
    left->EditMaterial().SetFloat("_Hue", 120);
    EXPECT_THAT(SeenAt({1, 0}), Shows("#f00"));

    right->SetMaterial(left->GetMaterial());
    // The material is now an unnamed one that both hold, so this edit changes it in place for
    // both.
    left->EditMaterial().EnableKeyword("_WHITE_ON");
    // A flash whitens the green of the shared hue most of the way.
    EXPECT_THAT(SeenAt({1, 0}), Shows("#b3ffb3"));
}

TEST_F(SpriteRendererTest, FlipsAboutThePivotKeepsItsFrameAcrossSetsAndTiles) {
    Atlas::Define("flag", {Sprite::Create(Square(RED)->texture, {0, 0})});
    // The pivot is the lower left corner, so the flip moves the sprite from x 0..1 to -1..0.
    const auto flag = Show("sprite: flag, flipX: true");
    EXPECT_EQ(SeenAt({-0.5f, 0.5f}), RED);
    EXPECT_NE(SeenAt({0.5f, 0.5f}), RED);

    const auto shot = Show("frame: 1, spriteSet: [red, green]", {4, 0});
    EXPECT_EQ(SeenAt({4, 0}), GREEN);
    Atlas::Define("cool", {Square(WHITE), Square(BLUE)});
    shot->SetSpriteSet(Atlas::GetSet("cool"));
    EXPECT_EQ(SeenAt({4, 0}), BLUE);

    shot->SetTiledSize({4.5f, 1000});
    // 4.5 units centred on x = 4 end at 6.25, partway through a tile.
    EXPECT_EQ(SeenAt({6.2f, 5}), BLUE);
    EXPECT_NE(SeenAt({6.3f, 5}), BLUE);
}

TEST_F(SpriteRendererTest, TexturesMayAlternateWithoutCostUnlessTheyOverlap) {
    for (int i = 0; i < 8; ++i) Show(i % 2 ? "sprite: red" : "sprite: green", {i * 2 - 7, 0});
    // The counts are those of the last drawing, so one has to happen first.
    Screenshot();
    EXPECT_EQ(DrawCalls(), 2);

    Show("sprite: green, sortingOrder: 1", {7, 0});
    EXPECT_EQ(SeenAt({7, 0}), GREEN);
    // The added green must come after the red it covers, so it cannot join the earlier green
    // batch.
    EXPECT_EQ(DrawCalls(), 3);
}

}  // namespace
}  // namespace duskar
