/*
 * Turns separate enter and exit events into the moment of being wholly inside one area. Walking
 * from a corridor into a room, EnterRoom only records the room, and ExitCorridor then joins it;
 * the way back mirrors this.
 */
#include "dungeon/rooms/dungeon_handler.h"

#include "dungeon/rooms/detection_corridor.h"
#include "dungeon/rooms/detection_room.h"

namespace duskar {

void DungeonHandler::EnterCorridor(DetectionCorridor& corridor) {
    _currentCorridor = &corridor;
    if (!InRoom()) JoinCurrentCorridor();
}

void DungeonHandler::ExitCorridor(DetectionCorridor&) {
    _currentCorridor = {};
    if (InRoom()) _currentRoom->JoinRoomTotally();
}

void DungeonHandler::EnterRoom(DetectionRoom& room) {
    _currentRoom = &room;
    if (!InCorridor()) room.JoinRoomTotally();
}

void DungeonHandler::ExitRoom(DetectionRoom&) {
    _currentRoom = {};
    if (InCorridor()) JoinCurrentCorridor();
}

void DungeonHandler::JoinCurrentCorridor() {
    // Recorded on joining, not on entering, so a corridor merely touched from a doorway does not
    // become the last one.
    _lastCorridor = _currentCorridor;
    _currentCorridor->JoinCorridorTotally();
}

bool DungeonHandler::IsLastCorridor(const RoomInstance& corridor) const {
    return _lastCorridor && _lastCorridor->GetRoomInstance() == &corridor;
}

}  // namespace duskar
