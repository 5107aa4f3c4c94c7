/*
 * Checks how a tile layer picks a sprite for each cell and how it draws them. Lay() builds a layer
 * from a legend and rows of text, the last row being y = 0, and Fill() spreads one tile over a
 * square. Picks depend on neighbouring cells or on weights, so the tests change or count cells and
 * then compare sprites or pixels.
 */
#include "platform/render/tiles/tile_layer.h"

#include "platform/render/screen.h"
#include "platform/render/tiles/tile.h"
#include "render_test.h"

namespace duskar {
namespace {

/// Joins up with tiles of any kind.
struct SociableTile : Tile {
    static void Describe(Fields<SociableTile>& fields) { Tile::Describe(fields); }
    // `This` accepts any tile at all and other values accept only an empty cell, for which `other`
    // is null.
    bool RuleMatch(int neighbor, const Tile* other) const override { return (neighbor == Neighbor::This) == !!other; }
};

class TileLayerTest : public RenderTest {
protected:
    // The legend's `type: SociableTile` can only be found by name once it is registered.
    void RegisterClasses(Registry& registry) override { registry.Add<SociableTile>(); }

    Ref<TileLayer> Lay(std::string_view legend, std::string_view rows) {
        return Spawn(fmt::format("components: {{TileLayer: {{tiles: {{legend: {{{}}}, rows: [{}]}}}}}}", legend, rows))
            ->GetComponent<TileLayer>();
    }

    /// A square of `side` cells round the origin.
    Ref<TileLayer> Fill(std::string_view tile, int side) {
        const Ref<TileLayer> layer = Lay(fmt::format("a: {}", tile), "a");
        // The sides used are even: 8 covers cells -4 to 3.
        for (int y = -side / 2; y < side / 2; ++y)
            for (int x = -side / 2; x < side / 2; ++x) layer->SetTile({x, y}, layer->GetTile({0, 0}));
        return layer;
    }
};

TEST_F(TileLayerTest, RulesFollowTheNeighboursAsTheyChange) {
    constexpr std::string_view RULES = "sprites: red, rules: [{when: [+, ., '?'], sprites: green}]";
    const auto layer = Lay(fmt::format("a: {{{0}}}, b: {{type: SociableTile, {0}}}", RULES), "'aba', 'aab'");
    // The rule reads from top to bottom with the tile itself in the middle, so it asks for a match
    // above and takes anything below.
    EXPECT_EQ(SeenAt({0.5f, 0.5f}), GREEN);
    EXPECT_EQ(SeenAt({0.5f, 1.5f}), RED);
    EXPECT_EQ(SeenAt({1.5f, 0.5f}), RED) << "another kind is above it";
    EXPECT_EQ(SeenAt({2.5f, 0.5f}), GREEN) << "its own rule takes any kind";

    layer->SetTile({0, 1}, nullptr);
    EXPECT_EQ(SeenAt({0.5f, 0.5f}), RED);
    EXPECT_EQ(layer->Cells().size(), 5u);
    // A row of two has no middle cell for the tile itself.
    EXPECT_THROW(Lay("a: {rules: [{when: ['+.']}]}", "a"), DataError);
}

TEST_F(TileLayerTest, AJoinedSetGivesEdgesAndInnerCorners) {
    std::vector<SpritePtr> frames;
    while (frames.size() < 20) frames.push_back(Square(RED));
    Atlas::Define("path", frames);
    const auto layer = Lay("a: {joined: path}", "' aa', 'aaa', 'aaa'");
    // Joined sides add up to the frame: 1 above, 2 right, 4 below, 8 left. The lower left cell has
    // 1 + 2 = 3 and the right edge 1 + 4 + 8 = 13. The middle has all four sides but lacks its
    // upper left diagonal, which takes one of the inner corners after 15.
    for (const auto& [cell, frame] : {std::pair<Vec2Int, int>{{0, 0}, 3}, {{2, 2}, 12}, {{2, 1}, 13}, {{1, 1}, 19}})
        EXPECT_EQ(layer->GetSprite(cell), frames[frame].get()) << frame;
    EXPECT_THROW(Lay("a: {joined: red}", "a"), DataError);
}

TEST_F(TileLayerTest, VariantsFollowTheirWeightsAndOnlyWhatIsInViewIsDrawn) {
    const auto layer = Fill("{sprites: [red, green, blue], weights: [3, 0]}", 100);
    std::map<const Sprite*, int> counts;
    for (const Vec2Int cell : layer->Cells()) ++counts[layer->GetSprite(cell)];
    // A missing weight counts as 1, so the shares are 3, 0 and 1 out of 4 across 10,000 cells.
    EXPECT_NEAR(counts[Atlas::GetSprite("red").get()], 7500, 200);
    EXPECT_NEAR(counts[Atlas::GetSprite("blue").get()], 2500, 200);

    Screenshot();
    // The view is 20 by 11.25 units and can touch 21 by 13 cells, at two triangles each.
    EXPECT_LE(System::Get<RenderSystem>().Stats().triangles, 2 * 21 * 13);
}

TEST_F(TileLayerTest, TintsLiesBehindSpritesAndShowsTallTilesFromOutOfView) {
    Spawn("{position: [0, 2], components: {SpriteRenderer: {sprite: red}}}");
    const auto layer = Fill("{sprites: white}", 8);
    layer->SetColor({0, 1, 0, 0.5f});
    EXPECT_THAT(SeenAt({0, 0}), Shows("#008000"));
    EXPECT_EQ(SeenAt({0, 2}), RED);

    Atlas::Define("tree", {Sprite::Create(Texture::Create(Bitmap({32, 128}, BLUE)), {0.5f, 0})});
    Lay("a: {sprites: tree}", "a")->GetObject().SetPosition({7, -9});
    // The tree's cell lies below the view's lower edge at -5.625, but four units of height bring
    // its top into view.
    EXPECT_EQ(SeenAt({7.5f, -5}), BLUE);
}

TEST_F(TileLayerTest, NoSeamOpensAtAnyWindowSizeOrCameraPosition) {
    // As in the atlas: one pixel of extrusion, and beyond it something else.
    Bitmap page({64, 64}, RED);
    page.Paste(Bitmap({34, 34}, GREEN), {9, 9});
    Atlas::Define("grass", {std::make_shared<Sprite>(Sprite{
                               .texture = Texture::Create(page), .rect = {{10, 10}, {42, 42}}, .pivot = {16, 16}})});
    Fill("{sprites: grass}", 60)->GetObject().SetPosition({200, -300});

    for (const Vec2Int size : {Vec2Int(333, 217), {640, 360}, {801, 451}, {1001, 613}, {1600, 900}}) {
        Screen::ResizeWindow(size);
        // The second shift is a quarter of a pixel at 32 pixels per unit.
        for (const float shift : {0.0f, 0.0078125f, 0.333f}) {
            camera->GetObject().SetPosition(Vec2(200, -300) + shift);
            // Reading too far past the sprite would bring in red and a gap would show black, so a
            // single wrong pixel fails.
            EXPECT_TRUE(Screenshot() == Bitmap(size, GREEN)) << size.x << " wide, shifted " << shift;
        }
    }
}

}  // namespace
}  // namespace duskar
