#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dungeon/flow/dungeon_phase.h"
#include "platform/core/math.h"

namespace duskar {

class BossEntity;
class EnemyAI;
template <class T>
class Ref;

/// A walled room with everything of the real game in it: the player at the middle, the managers, the pools, the
/// camera and the HUD. The tests fight in it, and so does the playtest's benchmark.
namespace Arena {

struct Shape {
    /// Of the floor, in tiles. Both numbers are even.
    Vec2Int size{18, 10};
    /// The lower left corners of blocks of cover, one tile each.
    std::vector<Vec2Int> cover;
    DungeonPhase phase = DungeonPhase::Phase_1;
};

/// The scene, to be defined under `scenes/` and loaded. Its navigation mesh is built in the frames after.
std::string SceneText(const Shape& shape);

/// A real enemy of a kind such as "plains/bandit", which hunts the player. Its `Start`s are yet to run.
Ref<EnemyAI> SpawnEnemy(std::string_view kind, Vec2 position, bool takesTurns = false);

/// A boss of a kind such as "goblin", with the laser patterns and the four corners of a boss room, the upper right one
/// at `corner`. Its introduction has just begun.
Ref<BossEntity> SpawnBoss(std::string_view kind, Vec2 position, Vec2 corner);

}  // namespace Arena
}  // namespace duskar
