/*
 * Ties a special attack to the life of its entity. The entity is cached on creation, `Start`
 * subscribes to its death and to the game's restart, and `OnDisable` takes both subscriptions
 * back. Death is passed on to the virtual restart handler, so an override of that handler covers
 * both events. The health, gun and animator shortcuts go through the cached entity, so they need
 * `OnCreate` to have run.
 */
#include "ai/entity_behaviour.h"

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/weapons/gun_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"

namespace duskar {

void EntityBehaviour::OnCreate() { _entity = GetComponent<Entity>(); }

void EntityBehaviour::Start() {
    _entity->GetHealthSystem()->OnDead.Subscribe(this, &EntityBehaviour::OnDead);
    GameManager::Instance->OnGameLogicRestart.Subscribe(this, &EntityBehaviour::GameManager_OnGameLogicRestart);
}

void EntityBehaviour::OnDisable() {
    if (const auto health = GetComponent<HealthSystem>()) health->OnDead.Unsubscribe(this, &EntityBehaviour::OnDead);
    // With no manager there is no event to leave.
    if (!GameManager::Instance) return;
    GameManager::Instance->OnGameLogicRestart.Unsubscribe(this, &EntityBehaviour::GameManager_OnGameLogicRestart);
}

bool EntityBehaviour::IsHealthLessThanPercentage(float fraction) const {
    return _entity->GetHealthSystem()->IsLessThanPercentage(fraction);
}

bool EntityBehaviour::IsShieldLessThanPercentage(float fraction) const {
    return _entity->GetHealthSystem()->IsShieldLessThanPercentage(fraction);
}

bool EntityBehaviour::InHardMode() { return GameManager::HardModeActive; }

void EntityBehaviour::OnDead(HealthSystem& /*healthSystem*/) { GameManager_OnGameLogicRestart(); }

// An attack that is cut short may not reach its own end, so the flag is set here, or an AI waiting
// on it would go on waiting.
void EntityBehaviour::GameManager_OnGameLogicRestart() {
    IsReady = true;
    OnEndBehaviour = true;
}

const EntityProfileSO& EntityBehaviour::Kind() const { return *GetComponent<EntityProfile>()->GetEntityProfileSO(); }

GunBehaviour& EntityBehaviour::Gun() const { return *_entity->GetGunBehaviour(); }

Animator& EntityBehaviour::BodyAnimator() const { return *_entity->EntityAnimator(); }

void EntityBehaviour::MakeStationary() {
    _entity->EntityRigidbody()->SetType(BodyType::Kinematic);
    _entity->SetMinEntitySpeed(0);
    _entity->StopEntityMovement(true);
    Gun().ToggleWeaponVisibility(false);
}

}  // namespace duskar
