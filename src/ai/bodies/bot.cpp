/*
 * Carries out on the body what the AI decides. The AI's attack event aims the gun at the look
 * target and fires it, while walking velocity is the input's direction times the current speed.
 * Both velocity and running pose are held back while the game logic is stopped.
 */
#include "ai/bodies/bot.h"

#include "ai/entity_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/entity_input.h"
#include "entities/weapons/gun_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/physics/rigidbody.h"

namespace duskar {
namespace {

/// Units a second, below which the body counts as standing.
constexpr float STANDING_SPEED = 0.1f;

bool IsFrozen() { return GameManager::Instance->GameLogicStopped(); }

}  // namespace

void Bot::Describe(Fields<Bot>& fields) {
    Entity::Describe(fields);
    fields.Optional("teamEnum", &Bot::_teamEnum);
}

void Bot::OnCreate() {
    Entity::OnCreate();
    _entityAI = GetComponent<EntityAI>();
}

void Bot::Start() { _entityAI->OnAttackPressed.Subscribe(this, &Bot::EnemyAI_OnAttackPressed); }

void Bot::FixedUpdate() {
    // The base step is skipped while frozen, so the velocity is zeroed here, or the body would
    // coast on with its last one.
    if (IsFrozen()) return EntityRigidbody()->SetVelocity(Vec2(0));
    Entity::FixedUpdate();
}

Vec2 Bot::CalculateVelocity() { return IsFrozen() ? Vec2(0) : GetEntityInput()->MoveDir() * CurrentSpeed(); }

void Bot::HandleRunning() {
    const bool moving = Length(EntityRigidbody()->Velocity()) > STANDING_SPEED;
    if (moving) _entityAI->UpdateAIPosition();
    // One that is only shoved along by a crowd keeps its feet still.
    const bool meansTo = GetEntityInput()->IsMoving() || IsDashed();
    EntityAnimator()->SetBool(IS_RUNNING, moving && meansTo && !IsFrozen());
    EntityAnimator()->SetBool(IS_WINDING_UP,
                              (_entityAI->IsAttack() || _entityAI->IsPreparingBehaviour()) && LookTarget());
}

void Bot::EnemyAI_OnAttackPressed() {
    // The target may be lost during the AI's wait before the shot; the shot is then dropped,
    // though the AI still counts the attack as made.
    if (!LookTarget()) return;
    GetGunBehaviour()->SetDir(Normalized(LookTarget()->Position() - Position()));
    GetGunBehaviour()->Shoot();
}

}  // namespace duskar
