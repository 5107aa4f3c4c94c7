#include "platform/layout_generator/level_generator.h"

#include "platform/core/random.h"
#include "platform/layout_generator/level_graph.h"
#include "platform/layout_generator/room_template.h"
#include "platform/navigation/nav_modifier.h"
#include "platform/render/tiles/tile.h"
#include "platform/render/tiles/tile_layer.h"
#include "support/harness.h"

namespace duskar {
namespace {

using testing::HasSubstr;

constexpr std::string_view BASE = R"(
type: RoomTemplate
root: {children: [{name: Enemies, active: false}]}
legend:
  "#": wall
  ".": floor
  L: [floor, lamp]
  D: {look: wall, door: floor}
  "1": {look: floor, object: {name: First}, under: Enemies/Corners}
  "2": {look: floor, object: {name: Second, position: [0, 0.25]}, under: Enemies/Corners}
)";

constexpr std::string_view ROOMS = R"(
square:
  use: test/base
  grid: |
    ###DD###
    #2....L#
    D......D
    D......D
    #1.....#
    ###DD###
thick_walled:
  use: test/base
  grid: |
    #DD#########DD##
    #DD#########DD##
    D..............#
    D...##....##...#
    #...##....##...D
    #..............D
    #######DD#######
bent:
  use: test/base
  grid: |2
         ##DD##
         #....#
         #....D
         #....D
    ##DD##....#
    D.........#
    D.........#
    #.........#
    #######DD##
)";

constexpr std::string_view CORRIDORS = R"(
short: {use: test/base, grid: "#####\nD...D\nD...D\n#####"}
long: {use: test/base, grid: "#########\nD.......D\nD.......D\n#########"}
upright: {use: test/base, grid: "#DD#\n#..#\n#..#\n#..#\n#..#\n#DD#"}
)";

constexpr std::string_view GENERATOR = R"(
name: Generator
components:
  NavSurface: {}
  LevelGenerator:
    tileLayers:
      - {name: Outside, components: {TileLayer: {}}}
      - {name: Floor, components: {TileLayer: {}, NavModifier: {area: Walkable}}}
      - {name: Walls, components: {TileLayer: {}, NavModifier: {}}}
    tileSet:
      tiles: {floor: {Floor: {}}, wall: {Walls: {}}, grass: {Outside: {}}}
      objects: {lamp: {name: Lamp}}
      surroundings: [{look: grass, within: 2}]
)";

constexpr std::string_view BRANCHING =
    "[[Spawn, Room 1, Room 2, Room 3, End], [Chest, Room 1, Room 4], [Room 2, Room 5]]";

struct MeshBuilder : LevelPostProcessing {
    void Run(const GeneratedLevel&) override { NavSurface::Current->Build(); }
};

class LevelGeneratorTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        Assets::Define("test/base", BASE);
        Assets::Define("test/rooms", ROOMS);
        Assets::Define("test/corridors", CORRIDORS);
        generator = Spawn(GENERATOR)->GetComponent<LevelGenerator>();
        generator->GetObject().AddComponent<MeshBuilder>();
    }

    void UseGraph(std::string_view paths, std::string_view rooms = "{folder: test/rooms}",
                  std::string_view corridors = "{folder: test/corridors}") {
        const std::string path = fmt::format("test/graph_{}", ++_graphs);
        Assets::Define(path, fmt::format("{{type: LevelGraph, paths: {}, defaultSets: [{}], corridorSets: [{}]}}",
                                         paths, rooms, corridors));
        generator->SetLevelGraph(&Assets::Load<LevelGraph>(path));
    }

    const GeneratedLevel& Generate(uint64_t seed) {
        Random::Generator() = RandomGenerator(seed);
        const RoutineHandle routine = generator->StartRoutine(generator->Generate());
        EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
        return generator->Level();
    }

    Ref<LevelGenerator> generator;

private:
    int _graphs = 0;
};

bool AreJoined(const RoomInstance& a, const RoomInstance& b) {
    return std::ranges::any_of(a.Doors(), [&](const DoorInstance& door) { return door.connectedRoom == &b; });
}

/// Counts the floor cells that two pieces share, and fails if pieces that are not joined share any cell.
int SharedFloorCells(const GeneratedLevel& level) {
    std::map<std::pair<int, int>, std::pair<Ref<RoomInstance>, std::string_view>> owners;
    int shared = 0;
    for (const Ref<RoomInstance>& room : level.rooms) {
        for (std::string_view layer : {"Floor", "Walls"}) {
            for (Vec2Int cell : room->FindTileLayer(layer)->Cells()) {
                const auto [owner, isNew] = owners.try_emplace({cell.x, cell.y}, room, layer);
                if (isNew) continue;
                EXPECT_TRUE(AreJoined(*room, *owner->second.first));
                EXPECT_EQ(layer, owner->second.second);
                shared += layer == "Floor";
            }
        }
    }
    return shared;
}

bool IsWalledIn(const GeneratedLevel& level) {
    const TileLayer& floor = *level.FindTileLayer("Floor");
    const TileLayer& walls = *level.FindTileLayer("Walls");
    return std::ranges::all_of(floor.Cells(), [&](Vec2Int cell) {
        const auto isBuilt = [&](Vec2Int step) { return floor.HasTile(cell + step) != walls.HasTile(cell + step); };
        return isBuilt({0, 0}) && isBuilt({1, 0}) && isBuilt({-1, 0}) && isBuilt({0, 1}) && isBuilt({0, -1});
    });
}

bool CanWalk(Vec2 from, Vec2 to) {
    NavMesh& mesh = NavSurface::Current->Mesh();
    const NavPoint start = mesh.Nearest(from, 0.1f).value();
    return Distance(mesh.FindPath(start, mesh.NearestReachable(start, to)).back(), to) < 0.01f;
}

TEST_F(LevelGeneratorTest, EverySeedGivesAClosedWalkableLevelThatOverlapsOnlyInDoorways) {
    constexpr int CORRIDOR_COUNT = 7;
    constexpr int DOORWAY_WIDTH = 2;
    UseGraph(BRANCHING);
    for (int seed = 0; seed < 1000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const GeneratedLevel& level = Generate(seed);
        ASSERT_EQ(level.rooms.size(), 8 + CORRIDOR_COUNT);
        EXPECT_EQ(SharedFloorCells(level), CORRIDOR_COUNT * 2 * DOORWAY_WIDTH);
        EXPECT_TRUE(IsWalledIn(level));
        for (const Ref<RoomInstance>& room : level.rooms) {
            EXPECT_TRUE(CanWalk(level.rooms[0]->Doors()[0].position, room->Doors().back().position));
        }
    }
}

TEST_F(LevelGeneratorTest, TheSeedDecidesTheLevelWhichReplacesTheLastOne) {
    UseGraph(BRANCHING);
    const std::vector<Vec2Int> first = Generate(5).FindTileLayer("Floor")->Cells();
    const Ref<RoomInstance> oldRoom = generator->Level().rooms[0];
    EXPECT_NE(Generate(6).FindTileLayer("Floor")->Cells(), first);
    EXPECT_EQ(Generate(5).FindTileLayer("Floor")->Cells(), first);
    EXPECT_FALSE(oldRoom);
    EXPECT_EQ(Scenes::FindNamed("Generated Level"), generator->Level().root);
}

TEST_F(LevelGeneratorTest, DoorsLeadThroughCorridorsToTheGraphsNeighboursEvenAroundALoop) {
    UseGraph("[[Spawn, Room 1, Room 2, End, Spawn]]", "{rooms: [test/rooms/square]}");
    const GeneratedLevel& level = Generate(1);
    std::vector<std::string> neighbours;
    for (const DoorInstance& door : level.rooms.at(0)->Doors()) {
        const RoomInstance& corridor = *door.connectedRoom;
        ASSERT_TRUE(corridor.IsCorridor());
        EXPECT_GT(glm::dot(corridor.Position() - door.position, Vec2(door.facing)), 1);
        EXPECT_EQ(door.isHorizontal, door.facing.y != 0);
        for (const DoorInstance& end : corridor.Doors()) {
            EXPECT_EQ(end.facing, end.connectedRoom == level.rooms[0] ? -door.facing : door.facing);
            neighbours.push_back(end.connectedRoom->DisplayName());
        }
    }
    EXPECT_THAT(neighbours, testing::UnorderedElementsAre("Spawn", "Room", "Spawn", "End"));
}

TEST_F(LevelGeneratorTest, ALegendPlacesObjectsAndTheTileSetSurroundsTheRoom) {
    UseGraph("[[Boss]]", "{rooms: [test/rooms/square]}");
    const GeneratedLevel& level = Generate(1);
    const Object& room = level.rooms.at(0)->GetObject();
    EXPECT_EQ(room.Position(), Vec2(4, 3));
    EXPECT_EQ(room.Find("Lamp")->Position(), Vec2(6.5f, 4.5f));

    const std::vector<Ref<Object>>& corners = room.Find("Enemies/Corners")->Children();
    ASSERT_EQ(corners.size(), 2);
    EXPECT_EQ(corners[0]->Position(), Vec2(1.5f, 1.5f));
    EXPECT_EQ(corners[1]->Position(), Vec2(1.5f, 4.75f));
    EXPECT_FALSE(corners[0]->IsActive());

    EXPECT_EQ(level.rooms[0]->FindTileLayer("Floor")->GetObject().Parent()->Parent(), &room);
    EXPECT_EQ(level.FindTileLayer("Outside")->Cells().size(), 12 * 10 - 8 * 6);
}

TEST_F(LevelGeneratorTest, AGraphThatCannotBeLaidOutIsAClearError) {
    const std::vector<std::array<std::string_view, 2>> cases{
        {"[[A, B], [C, D]]", "no way leads to \"C\""},
        {"[[A, A]]", "two different rooms"},
        {"[[B, A, C], [D, A, E], [A, F]]", "\"A\" has more connections than sides"},
        {"[[S, T, U, V, A, B, C, A]]", "no corridor and room templates fit to join"},
    };
    for (const auto& [paths, error] : cases) {
        UseGraph(paths, "{rooms: [test/rooms/square]}");
        EXPECT_FALSE(Generate(1).root);
        ExpectError(error);
    }
    UseGraph("[[A, B]]", "{folder: test/rooms}", "{folder: test/rooms}");
    Generate(1);
    ExpectError("two doorways, at opposite ends");
}

TEST_F(LevelGeneratorTest, AFaultyRoomSaysWhatIsWrongWithIt) {
    const auto load = [&](std::string_view grid) {
        return [=, this] { UseGraph("[[A]]", fmt::format("{{rooms: [{{use: test/base, grid: \"{}\"}}]}}", grid)); };
    };
    EXPECT_THAT(load("###\\n#?#"), testing::ThrowsMessage<DataError>(HasSubstr("'?' in row 2")));
    EXPECT_THAT(load("###\\n#D#\\n###"), testing::ThrowsMessage<DataError>(HasSubstr("row 2, column 2")));

    UseGraph("[[A]]", "{rooms: [{legend: {x: lava}, grid: x}]}");
    Generate(1);
    ExpectError("has no look \"lava\"");
}

}  // namespace
}  // namespace duskar
