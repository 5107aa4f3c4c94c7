/*
 * Reports the player's steps to the dungeon handler, which calls back once the player is wholly
 * inside.
 */
#include "dungeon/rooms/detection_corridor.h"

#include "dungeon/rooms/detection_room.h"
#include "dungeon/rooms/dungeon_handler.h"

namespace duskar {

void DetectionCorridor::OnRoomEnter() { DungeonHandler::Instance->EnterCorridor(*this); }

void DetectionCorridor::OnRoomExit() {
    // The scene may be on its way out.
    if (DungeonHandler::Instance) DungeonHandler::Instance->ExitCorridor(*this);
}

void DetectionCorridor::JoinCorridorTotally() {
    // The exchange returns the old value, so the first call goes on and later ones stop here.
    if (std::exchange(_enteredToCorridor, true)) return;
    for (const DoorInstance& door : GetRoomInstance()->Doors()) {
        const auto room = door.connectedRoom->GetComponent<DetectionRoom>();
        // Rooms already woken are skipped, since spawning again would list and subscribe their
        // enemies twice.
        if (room && !room->RoomCompleted() && !room->EnemiesSpawned()) room->SpawnRoomEnemies();
    }
}

}  // namespace duskar
