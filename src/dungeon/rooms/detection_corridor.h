#pragma once

#include "dungeon/rooms/detection_dungeon_area.h"

namespace duskar {

/// A corridor of the level. Crossing it wakes the enemies of the rooms at its ends.
class DetectionCorridor : public DetectionDungeonArea {
public:
    void OnRoomEnter() override;
    void OnRoomExit() override;

    /// The player is wholly inside.
    void JoinCorridorTotally();

private:
    bool _enteredToCorridor = false;
};

}  // namespace duskar
