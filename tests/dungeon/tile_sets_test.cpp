#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/tile_set.h"
#include "platform/render/tiles/tile.h"
#include "platform/render/tiles/tile_layer.h"
#include "support/harness.h"

namespace duskar {
namespace {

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

using TileSetsTest = EngineTest;

TEST_F(TileSetsTest, EveryPlaceHasAPictureForEveryLook) {
    Assets::Define("test/room", ROOM);
    const auto generator = Spawn(GENERATOR)->GetComponent<LevelGenerator>();
    const Tile* barrier = &Assets::Load<Tile>("records/tiles/common/barrier");

    for (const char* place : {"plains", "castle", "jungle", "crypt", "inferno", "lobby"}) {
        generator->SetTileSet(&Assets::Load<TileSet>(fmt::format("records/tiles/{}/set", place)));
        const RoutineHandle generation = generator->StartRoutine(generator->Generate());
        ASSERT_TRUE(RunUntil([&] { return !generation.IsRunning(); }));

        ASSERT_FALSE(generator->Level().FindTileLayer("Scenery")->Cells().empty()) << place;
        for (const Ref<TileLayer>& layer : generator->Level().tileLayers) {
            for (const Vec2Int cell : layer->Cells()) {
                ASSERT_TRUE(layer->GetSprite(cell) || layer->GetTile(cell) == barrier)
                    << place << ", " << layer->GetObject().Name();
            }
        }
    }
}

}  // namespace
}  // namespace duskar
