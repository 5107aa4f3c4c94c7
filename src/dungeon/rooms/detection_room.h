#pragma once

#include <vector>

#include "dungeon/rooms/detection_dungeon_area.h"
#include "dungeon/rooms/doors.h"

namespace duskar {

class HealthSystem;

/// A room of the level. It keeps its corridors shut until the enemies under its child "Enemies" are dead.
class DetectionRoom : public DetectionDungeonArea {
public:
    void OnRoomEnter() override;
    void OnRoomExit() override;

    /// The player is wholly inside.
    void JoinRoomTotally();
    void SpawnRoomEnemies();

    bool RoomCompleted() const { return _roomCompleted; }
    bool EnemiesSpawned() const { return _enemiesSpawned; }
    bool IsBossRoom() const;
    /// Those still alive.
    const std::vector<Ref<Object>>& Enemies() const { return _enemies; }

private:
    /// For a room without enemies: no sound, no smoke and no statistics.
    void AutoCompleteRoom();
    void CompleteRoom();
    void OnEnemyDead(HealthSystem& health);
    /// Forgets the enemies that have vanished, and introduces a boss.
    void CheckEnemiesState();

    /// False when the corridors were last told the same.
    bool CloseDoors(bool close);
    void OpenDoors();
    void CloseCorridorDoors(const Object& corridor, bool close, Doors::Options options = {});
    Object& GetCorridorObject(const DoorInstance& door) const { return door.connectedRoom->GetObject(); }
    bool HasUnopenedCorridor() const;
    void AddCorridorsToMinimap() const;

    bool _roomCompleted = false;
    bool _enemiesSpawned = false;
    bool _doorsClosed = false;
    std::vector<Ref<Object>> _enemies;
};

/// Marks that the root of a room may carry, for whoever looks for one of these rooms.
class FindBossRoom : public Component {};
class FindEndRoom : public Component {};

}  // namespace duskar
