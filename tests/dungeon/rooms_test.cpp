/*
 * Walks a generated level to check how rooms wake, shut, open and appear on the minimap, and
 * inspects the room templates themselves for places that cannot be reached. The level cases ask
 * for the route between two named rooms, walk through its doors in order and clear what is beyond
 * them. The template cases build single rooms and question the navigation mesh or the physics
 * instead.
 */
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/dungeon_rooms.h"
#include "dungeon/minimap/minimap_manager.h"
#include "dungeon/rooms/dungeon_handler.h"
#include "entities/health/damageable.h"
#include "framework/audio/audio_manager.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/room_template.h"
#include "platform/physics/physics.h"
#include "platform/render/tiles/tile_layer.h"
#include "progression/statistics/statistics_manager.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

// Adds short questions about a room, the sounds and the minimap to the inherited run fixture,
// which does the walking and clearing.
class RoomsTest : public RunTest {
protected:
    static DetectionRoom& Area(RoomInstance& room) { return *room.GetComponent<DetectionRoom>(); }
    // Counts a sound as heard when some audio source holds the clip of that action, so it must be
    // asked soon after the event.
    static bool IsHeard(ActionType action) {
        return static_cast<bool>(AudioManager::Instance->GetAudioSourceByClip(AudioManager::GetAudioClip(action)));
    }

    // The minimap has tiles for rooms it does not show yet, so only the active ones are counted.
    static int ShownTiles() {
        return std::ranges::count_if(MinimapManager::Instance->MinimapRooms(),
                                     [](const auto& tile) { return tile.Tile()->IsActive(); });
    }
};

TEST_F(RoomsTest, ARoomWakesFromTheCorridorAndLetsThePlayerOnOnceItIsCleared) {
    StartRun();
    // The doors come in walking order: route[0] leads out of the spawn room into the first room
    // with enemies, and route[1] leads on from there.
    const std::vector<DoorInstance> route = Room("Spawn").RouteTo(Room("End"));
    RoomInstance& room = Beyond(route[0]);
    EXPECT_FALSE(IsShut(route[0]));
    // The map shows the current room and one neighbour for each of its doors, so a spawn room with
    // two doors gives three tiles.
    EXPECT_EQ(ShownTiles(), 1 + std::ssize(Room("Spawn").Doors()));

    ASSERT_TRUE(WalkTo(route[0].position));
    EXPECT_FALSE(Area(room).EnemiesSpawned()) << "a doorway is neither room nor corridor";
    // A door faces away from its room, so two units along that direction lie in the corridor. The
    // enemies are there before the player has set foot in the room.
    ASSERT_TRUE(WalkTo(route[0].position + Vec2(route[0].facing) * 2.0f));
    EXPECT_GE(Area(room).Enemies().size(), 3u);

    ASSERT_TRUE(WalkThrough(route[0]));
    EXPECT_TRUE(IsHeard(ActionType::CloseDoor));
    EXPECT_FALSE(IsShut(route[0])) << "the way back stays open";
    EXPECT_TRUE(IsShut(route[1]));
    // The shut door must also close the way on foot, not just look shut.
    EXPECT_FALSE(CanWalk(Hero().Position(), route[1].connectedRoom->Position(), 1));
    // The neighbours now shown are those of the room just entered.
    EXPECT_EQ(ShownTiles(), 1 + std::ssize(room.Doors()));

    Clear(room);
    EXPECT_TRUE(IsHeard(ActionType::OpenDoor));
    EXPECT_EQ(StatisticsManager::Instance->InGameRoomsCompleted(), 1) << "the spawn room does not count";
    EXPECT_TRUE(WalkThrough(route[1]));

    // The map has scrolled to the room two steps from the start, and no longer shows the start.
    RunSeconds(1);
    const auto& tiles = MinimapManager::Instance->MinimapRooms();
    const auto current = std::ranges::find_if(tiles, [&](const auto& tile) { return tile.Shows(Beyond(route[1])); });
    // The room lies in the direction of both steps together. Doors facing (1, 0) and then (0, 1)
    // must put its tile to the upper right of the start, with signs (1, 1).
    EXPECT_EQ(glm::sign(current->LocalPosition()), glm::sign(Vec2(route[0].facing + route[1].facing)));
    // The parent is shifted by the opposite of the tile's own position, so the current room sits
    // at the centre: a tile at (2, 1) needs its parent at (-2, -1).
    EXPECT_EQ(Vec2(current->Tile()->Parent()->LocalPosition()), -current->LocalPosition());
    EXPECT_FALSE(tiles.front().Tile()->IsActive());
}

TEST_F(RoomsTest, ARoomClearedFromItsCorridorStillOpensAndJoinsTheMap) {
    StartRun();
    const std::vector<DoorInstance> route = Room("Spawn").RouteTo(Room("End"));
    RoomInstance& room = Beyond(route[0]);
    ASSERT_TRUE(WalkTo(route[0].position + Vec2(route[0].facing) * 2.0f));

    // The enemies die while the player is still in the corridor, so the room is finished before it
    // was ever entered. It must neither shut afterwards nor be missing from the map.
    Clear(room);
    EXPECT_FALSE(IsShut(route[1]));
    ASSERT_TRUE(WalkThrough(route[0]));
    EXPECT_EQ(ShownTiles(), 1 + std::ssize(room.Doors()));
    EXPECT_TRUE(WalkThrough(route[1]));
}

TEST_F(RoomsTest, ABossRoomShutsBehindThePlayerForGood) {
    StartRun();
    // The boss waits on the third level of a phase, so two levels are skipped.
    SkipLevel();
    SkipLevel();
    const std::vector<DoorInstance> route = Room("Spawn").RouteTo(Room("Boss"));
    for (const DoorInstance& door : route) {
        ASSERT_TRUE(WalkThrough(door));
        Clear(Beyond(door));
    }

    // The boss is already dead here, yet the door behind the player stays shut, whereas an
    // ordinary room leaves the way back open.
    EXPECT_TRUE(IsShut(route.back()));
    EXPECT_FALSE(CanWalk(Hero().Position(), route.back().connectedRoom->Position(), 1));
    EXPECT_TRUE(WalkThrough(Room("Boss").RouteTo(Room("End"))[0]));
}

TEST_F(RoomsTest, NothingInAnyRoomIsOutOfReach) {
    StartRun();
    for (const char* file : {"spawns", "skirmishes", "fights", "battles", "treasuries", "exits", "arenas"}) {
        for (const std::string& path : Assets::ListRecords(fmt::format("rooms/{}", file))) {
            const RoomTemplate& room = Assets::Load<RoomTemplate>(path);
            const RoomTemplate::Layout& layout = room.GetLayout();
            // A room is built around its position, so the centre of its first cell is half the
            // size back plus half a cell. A room of 10 by 8 at the origin starts at (-4.5, -3.5).
            const Vec2 firstCell = Build(room).Position() - Vec2(layout.size) / 2.0f + 0.5f;

            std::vector<Vec2> places;
            for (const Doorway& way : layout.footprint.doorways) {
                // The facing points outwards, so taking it away gives a cell just inside the
                // doorway.
                places.push_back(firstCell + Vec2(way.cell + way.Along() - way.facing));
            }
            for (const auto& [character, marks] : layout.marks) {
                // Marks that place no object have nothing the player would need to get to.
                if (!marks.symbol->object) continue;
                for (const Vec2Int cell : marks.cells) places.push_back(firstCell + Vec2(cell));
            }
            // Everything is measured from the first place, a doorway. If all the others can be
            // reached from there, they can be reached from one another too. A failure names the
            // cell as counted in the template.
            for (const Vec2 place : places) {
                EXPECT_TRUE(CanWalk(places[0], place, 0.2f))
                    << path << " at " << place.x - firstCell.x << ", " << place.y - firstCell.y;
            }
        }
    }
}

TEST_F(RoomsTest, TheInfernosEdgeStopsNoShotButItsArenasDo) {
    StartRun();
    // Looks straight up from the centre of the room and returns what the first obstacle has to
    // take damage with. The ref is empty if nothing is hit or if the obstacle cannot take damage.
    const auto wallAbove = [](const RoomInstance& room) -> Ref<IDamageable> {
        for (const auto& hit : Physics::RaycastAll(room.Position(), {0, 1}, 30, LayerMask::Named({"Obstacle"}))) {
            return hit.collider->GetComponent<IDamageable>();
        }
        return {};
    };
    const auto buildAndStart = [&](const char* path) -> RoomInstance& {
        RoomInstance& room = Build(Assets::Load<RoomTemplate>(path));
        RunFrames(3);
        return room;
    };

    const Ref<IDamageable> wall = wallAbove(buildAndStart("rooms/spawns/gatehouse"));
    ASSERT_TRUE(wall);
    // The wall is there for a shot to hit, but the hit is refused.
    EXPECT_FALSE(wall->Damage(5, {}));

    // Set before the next rooms are built. The same gatehouse that had a wall above is then
    // compared under the other phase.
    DungeonPhaseManager::Instance->SetDungeonPhase(DungeonPhase::Phase_5);
    EXPECT_TRUE(wallAbove(buildAndStart("rooms/arenas/court")));
    RoomInstance& room = buildAndStart("rooms/spawns/gatehouse");
    EXPECT_FALSE(wallAbove(room));

    Hero().SetPosition(room.Position());
    // With no wall for the ray to find, the player still cannot walk off in three seconds: the
    // current room stays the same.
    PushStick({0, 1});
    RunSeconds(3);
    EXPECT_EQ(DungeonHandler::Instance->CurrentRoom(), &Area(room)) << "the edge does stop feet";
}

}  // namespace
}  // namespace duskar
