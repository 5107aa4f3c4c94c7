#pragma once

#include <string>

#include "dungeon/flow/dungeon_phase.h"
#include "entities/health/health_system.h"
#include "entities/player/player.h"
#include "support/game/game_test.h"

namespace duskar {

class EnemyAI;
class PetAI;

struct EnemyOptions {
    bool takesTurns = false;
};

struct TargetOptions {
    int health = 20;
    int shield = 0;
    Vec2 position{3, 0};
    TeamEnum team = TeamEnum::Enemy;
};

/// One walled room with its navigation mesh, in which everything of the real game runs: the player at the origin, the
/// managers, the pools, the camera and the HUD. A test starts once all that has settled.
class ArenaTest : public GameTest {
protected:
    void SetUp() override;
    /// Enters a new arena, as the next scene of this launch.
    void LoadArena();
    /// Launches again on the phone platform.
    void RelaunchAsPhone();

    Ref<Player> GetPlayer() const;
    template <class T>
    Ref<T> PlayerPart() const {
        return GetPlayer()->GetComponent<T>();
    }

    /// Someone who stands still and never fights back, but is hit, pushed and debuffed as an enemy is.
    Ref<HealthSystem> SpawnTarget(const TargetOptions& target = {});
    /// A real enemy of a kind such as "plains/bandit". Its `Start`s are yet to run.
    Ref<EnemyAI> SpawnEnemy(std::string_view kind, Vec2 position, const EnemyOptions& enemy = {});
    /// Equips a pet, such as "pup", as the shop does.
    Ref<PetAI> SpawnPet(std::string_view kind);

    /// Draws the game as it stands into a PNG file, for whoever is working on a test.
    static void SaveScreenshot(const std::string& path);

    // Set these in a fixture's constructor, or before `LoadArena`.
    /// Of the floor, in tiles. Both numbers are even.
    Vec2Int arenaSize{18, 10};
    /// The lower left corners of blocks of cover, one tile each.
    std::vector<Vec2Int> arenaCover;
    DungeonPhase arenaPhase = DungeonPhase::Phase_1;
};

}  // namespace duskar
