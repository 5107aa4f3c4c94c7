#pragma once

#include "platform/scene/component.h"

namespace duskar {

class DetectionCorridor;
class DetectionRoom;
class RoomInstance;

/// Decides when the player is wholly inside a room or a corridor. In a doorway the player touches both floors, and is
/// in neither. Only the dungeon scene has one.
class DungeonHandler : public Component {
public:
    static inline Ref<DungeonHandler> Instance;

    void OnCreate() override { Instance = this; }

    void EnterCorridor(DetectionCorridor& corridor);
    void ExitCorridor(DetectionCorridor& corridor);
    void EnterRoom(DetectionRoom& room);
    void ExitRoom(DetectionRoom& room);

    bool InCorridor() const { return static_cast<bool>(_currentCorridor); }
    bool InRoom() const { return static_cast<bool>(_currentRoom); }
    const Ref<DetectionRoom>& CurrentRoom() const { return _currentRoom; }
    /// It is the corridor that the player was last wholly inside.
    bool IsLastCorridor(const RoomInstance& corridor) const;

private:
    void JoinCurrentCorridor();

    Ref<DetectionCorridor> _currentCorridor;
    Ref<DetectionCorridor> _lastCorridor;
    Ref<DetectionRoom> _currentRoom;
};

}  // namespace duskar
