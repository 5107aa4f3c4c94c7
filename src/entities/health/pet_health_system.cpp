/*
 * Adds to the common death what a pet's needs: a sound, a notice over the player and the pet's
 * removal from play. The notice is placed by the player's position, so the game manager must exist
 * when a pet dies.
 */
#include "entities/health/pet_health_system.h"

#include "dungeon/flow/game_manager.h"
#include "entities/health/health_bar_visual.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"

namespace duskar {
namespace {

/// From the player.
constexpr Vec2 NOTICE_OFFSET{0, 0.5f};
constexpr UtilsClass::PopupTextOptions NOTICE{.duration = 2, .offsetYMultiplier = 1, .delay = 1.5f};

}  // namespace

void PetHealthSystem::Describe(Fields<PetHealthSystem>& fields) {
    HealthSystem::Describe(fields);
    fields.Optional("healthBarVisual", &PetHealthSystem::_healthBarVisual);
}

void PetHealthSystem::Dead() {
    HealthSystem::Dead();
    AudioManager::PlaySound(_deathClip);
    UtilsClass::PopupText(GameManager::Instance->PlayerTransform()->Position() + NOTICE_OFFSET, "_PETDIED", NOTICE);
    // Comes last, so that the event, sound and notice go out while the pet is still active.
    GetObject().SetActive(false);
}

}  // namespace duskar
