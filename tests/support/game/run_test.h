#pragma once

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/rooms/detection_room.h"
#include "support/game/game_test.h"

namespace duskar {

class HealthSystem;
class RoomTemplate;

/// The real lobby and dungeon scenes, with a player who has seen the cutscenes and cannot be hurt.
class RunTest : public GameTest {
protected:
    void EnterLobby();
    /// Into the first level, without walking through the door.
    void StartRun();
    /// Until the curtain has opened. Takes a card when they are offered, unless `passCardOffers`.
    void WaitForLevel();
    /// As the exit does, from wherever the player stands.
    void SkipLevel();

    static GameManager& Game() { return *GameManager::Instance; }
    static Object& Hero() { return *Game().PlayerTransform(); }
    static HealthSystem& HeroHealth();
    static DungeonPhase Phase() { return DungeonPhaseManager::Instance->GetDungeonPhase(); }

    static const GeneratedLevel& Level();
    /// The first room with that name in the level's graph.
    static RoomInstance& Room(std::string_view displayName);
    /// The room behind that door and its corridor.
    static RoomInstance& Beyond(const DoorInstance& door);
    static bool IsShut(const DoorInstance& door);

    /// With the gamepad, along the navigation mesh. False when the player does not get there; true as well when the
    /// game freezes on the way.
    [[nodiscard]] bool WalkTo(Vec2 target);
    /// Walks up to a lobby stand and uses it: on a phone with the interact button, elsewhere with that control.
    void UseStand(std::string_view name, Control control = Key::E);
    /// Through a door of the player's room and its corridor, and a step into the next room.
    [[nodiscard]] bool WalkThrough(const DoorInstance& door);
    /// Waits for a boss's introduction, and kills the room's enemies.
    void Clear(RoomInstance& room);
    /// Replaces the level with that one room, in the dress of the current phase.
    RoomInstance& Build(const RoomTemplate& room);

    int cardOffers = 0;
    bool passCardOffers = false;

private:
    int _graphs = 0;
};

}  // namespace duskar
