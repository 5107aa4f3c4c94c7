/*
 * Answers questions about the current scene by reading the game's managers and components, and
 * keeps nothing between calls. Each answer holds only for the moment it is asked, so callers ask
 * again after running frames. Missing managers, players or profiles give false, null or a fallback
 * name instead of failing.
 */
#include "game_state.h"

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/player/player.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/core/enum.h"
#include "platform/scene/scenes.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {

bool GameState::IsRunning() {
    // Without a game manager nothing is running, but a scene without a loading or cloud manager
    // simply counts as not loading or not covered.
    return GameManager::Instance && !GameManager::Instance->GameLogicStopped() &&
           !(LoadingManager::Instance && LoadingManager::Instance->IsLoading()) &&
           !(CloudTransitionManager::Instance && CloudTransitionManager::Instance->IsShowingClouds());
}

Object* GameState::Hero() {
    if (!GameManager::Instance || !GameManager::Instance->GetPlayer()) return nullptr;
    return &GameManager::Instance->GetPlayer()->GetObject();
}

HealthSystem* GameState::HeroHealth() {
    if (!GameManager::Instance || !GameManager::Instance->GetPlayer()) return nullptr;
    return GameManager::Instance->GetPlayer()->GetHealthSystem().Get();
}

std::vector<Ref<Entity>> GameState::LivingEnemies() {
    std::vector<Ref<Entity>> living;
    for (Ref<Entity>& entity : Scenes::FindComponents<Entity>()) {
        const Ref<HealthSystem>& health = entity->GetHealthSystem();
        // An enemy without a health system, or with one switched off, is left out, as a dead one
        // is.
        if (entity->EntityTeam() == TeamEnum::Enemy && health && health->IsActiveAndEnabled() && !health->IsDead()) {
            living.push_back(std::move(entity));
        }
    }
    return living;
}

bool GameState::IsBoss(const Entity& fighter) {
    const auto profile = fighter.GetComponent<EntityProfile>();
    return profile && profile->GetEntityType() == EntityType::Boss;
}

std::string GameState::FamilyOf(const Object& fighter) {
    const auto profile = fighter.GetComponent<EntityProfile>();
    if (!profile || !profile->GetEntityProfileSO()) return "unknown";
    std::string family(EnumName(profile->GetEntityProfileSO()->entityGroupType));
    // "Boss_Goblin" loses its first five characters and becomes "Goblin", the same name an
    // ordinary goblin would have. `IsBoss` tells the two apart.
    return family.starts_with("Boss_") ? family.substr(5) : family;
}

}  // namespace duskar
