#include "dungeon/components.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/dungeon_rooms.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/flow/phase_name_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/generation/multiple_rt.h"
#include "dungeon/generation/navmesh_manager.h"
#include "dungeon/generation/room_setter_post_processing.h"
#include "dungeon/generation/wall.h"
#include "dungeon/minimap/minimap_manager.h"
#include "dungeon/rooms/detection_room.h"
#include "dungeon/rooms/doors.h"
#include "dungeon/rooms/dungeon_handler.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterDungeon([[maybe_unused]] Registry& registry) {
    // One class a line.
    registry.Add<GameManager>();
    registry.Add<DungeonPhaseManager>();
    registry.Add<DungeonPhaseSO>();
    registry.Add<DungeonRooms>();
    registry.Add<PhaseNameManager>();
    registry.Add<LoadingManager>();
    registry.Add<NavmeshManager>();
    registry.Add<RoomSetterPostProcessing>();
    registry.Add<MultipleRT>();
    registry.Add<Wall>();
    registry.Add<DungeonHandler>();
    registry.Add<Doors>();
    registry.Add<CorridorDoor>();
    registry.Add<FindBossRoom>();
    registry.Add<FindEndRoom>();
    registry.Add<MinimapManager>();
}

}  // namespace duskar
