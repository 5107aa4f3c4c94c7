#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace duskar {

class Entity;
class HealthSystem;

/// What the bot and the tour read of the game as it stands, as a player would see it on the screen.
namespace GameState {

/// The run is neither frozen nor loading, and no curtain hides it.
bool IsRunning();
/// The player's object and health, if this scene has a player.
Object* Hero();
HealthSystem* HeroHealth();
/// Those against the player, bosses among them.
std::vector<Ref<Entity>> LivingEnemies();
bool IsBoss(const Entity& fighter);
/// The fighter's family, such as "Bandit", or "Goblin" for the boss.
std::string FamilyOf(const Object& fighter);

}  // namespace GameState
}  // namespace duskar
