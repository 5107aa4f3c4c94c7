#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace duskar {

class Driver;
class EnemyAI;
template <class T>
class Ref;

/// A square walled room of the first phase with everything of the real game in it: the player at the middle, the
/// managers, the pools, the camera and the HUD.
namespace Arena {

/// Loads it and waits until its mesh is built and the game runs. `size` is in tiles, and even.
void Load(Driver& driver, int size);
/// A real enemy of a kind such as "plains/bandit_archer", which hunts the player.
Ref<EnemyAI> SpawnEnemy(std::string_view kind, Vec2 position);
/// A boss of the first phase, such as "goblin", in the room's corners and laser patterns as a boss room has them, and
/// its introduction, which has just begun.
void SpawnBoss(std::string_view kind, Vec2 position);

}  // namespace Arena
}  // namespace duskar
