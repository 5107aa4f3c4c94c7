/*
 * Generates a one-room level with the tile set of six places in turn, and checks that no filled
 * cell of its layers is left without a picture. A second test builds a small layer by hand and
 * compares its sprites with frames of the shadow atlas. The fixture registers MultipleRT first,
 * because the records that the second test defines name that type.
 */
#include "dungeon/generation/multiple_rt.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/tile_set.h"
#include "platform/render/atlas.h"
#include "platform/render/tiles/tile.h"
#include "platform/render/tiles/tile_layer.h"
#include "support/harness.h"

namespace duskar {
namespace {

// The grid uses all six kinds of its legend, so one room asks a tile set for walls, ramparts,
// floor, paths, pits and cover at once.
constexpr std::string_view ROOM = R"(
type: RoomTemplate
legend: {"#": wall, R: rampart, ".": floor, "=": path, "~": pit, o: cover}
grid: |
  RRRRRRRR#########
  R....===........#
  R.o..===..o.o...#
  R....=======....#
  R.~~.=======.##.#
  R.~~~~.......##.#
  R.~~~~..#.......#
  #########...#####
          #...#
          #####
)";

constexpr std::string_view GENERATOR = R"(
components:
  LevelGenerator:
    levelGraph: {paths: [[Spawn]], defaultSets: [{rooms: [test/room]}]}
    tileLayers:
      - {name: Ground, components: {TileLayer: {}}}
      - {name: Scenery, components: {TileLayer: {}}}
      - {name: Floor, components: {TileLayer: {}}}
      - {name: Paths, components: {TileLayer: {}}}
      - {name: Pits, components: {TileLayer: {}}}
      - {name: Other 1, components: {TileLayer: {color: [0, 0, 0, 0.3]}}}
      - {name: Walls, components: {TileLayer: {}}}
      - {name: Collideable, components: {TileLayer: {}}}
)";

class TileSetsTest : public EngineTest {
protected:
    void RegisterClasses(Registry& registry) override { registry.Add<MultipleRT>(); }
};

TEST_F(TileSetsTest, EveryPlaceHasAPictureForEveryLook) {
    Assets::Define("test/room", ROOM);
    const auto generator = Spawn(GENERATOR)->GetComponent<LevelGenerator>();
    const Tile* barrier = &Assets::Load<Tile>("records/tiles/common/barrier");

    // One generator serves all the places, so each pass also generates over the level that the
    // pass before it left.
    for (const char* place : {"plains", "castle", "jungle", "crypt", "inferno", "lobby"}) {
        generator->SetTileSet(&Assets::Load<TileSet>(fmt::format("records/tiles/{}/set", place)));
        const RoutineHandle generation = generator->StartRoutine(generator->Generate());
        ASSERT_TRUE(RunUntil([&] { return !generation.IsRunning(); }));

        // With no cells at all the loops below would check nothing and pass, so some scenery has
        // to be there first.
        ASSERT_FALSE(generator->Level().FindTileLayer("Scenery")->Cells().empty()) << place;
        for (const Ref<TileLayer>& layer : generator->Level().tileLayers) {
            for (const Vec2Int cell : layer->Cells()) {
                // The barrier is the one tile that may lack a sprite.
                ASSERT_TRUE(layer->GetSprite(cell) || layer->GetTile(cell) == barrier)
                    << place << ", " << layer->GetObject().Name();
            }
        }
    }
}

/// The wall shadows are laid by whatever stands on their cells, so that they join up with what fills the next cell of
/// their layer, of whatever kind, and only an empty cell breaks them.
TEST_F(TileSetsTest, AShadowJoinsUpWithWhateverFillsTheNextCell) {
    Assets::Define("test/other", "{type: MultipleRT, sprites: tiles/shadow}");
    Assets::Define(
        "test/either",
        "{type: MultipleRT, sprites: tiles/plains/floor, rules: [{when: ['3.4'], sprites: tiles/shadow/15}]}");
    // The first row is the upper one, y = 1: 's' lies at (0, 1) with 'o' to its east, and the
    // other 's' at (4, 1) has empty neighbours. 'e' at (2, 0) has nothing beside or above it.
    const auto layer =
        Spawn(
            "components: {TileLayer: {tiles: {legend: {s: records/tiles/common/shadow, o: test/other, e: test/either},"
            " rows: ['so  s', '  e  ']}}}")
            ->GetComponent<TileLayer>();
    const SpriteSetPtr& shadow = Atlas::GetSet("tiles/shadow");
    EXPECT_EQ(layer->GetSprite({0, 1}), shadow->Frame(2).get()) << "joined east to a tile of another kind";
    EXPECT_EQ(layer->GetSprite({4, 1}), shadow->Frame(0).get()) << "alone among empty cells";
    EXPECT_EQ(layer->GetSprite({2, 0}), shadow->Frame(15).get()) << "the two added kinds hold whatever the cells hold";
}

}  // namespace
}  // namespace duskar
