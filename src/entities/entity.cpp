/*
 * Moves and aims a living body. Each frame it picks a look direction, passes it to the gun and
 * mirrors the sprites; each physics step it sets the walking velocity, unless a stop is held.
 * Dashes and knockbacks share one routine, which holds such a stop while it drives the rigidbody
 * itself, so walking and dashing never write the velocity in turns. Walking speed is a cached
 * result of base speed, weapon weight and buffs, and has to be refreshed when one of them changes.
 */
#include "entities/entity.h"

#include "entities/entity_input.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_object.h"
#include "framework/utils/arithmetic.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void Entity::Describe(Fields<Entity>& fields) {
    fields.Required("entityGraphics", &Entity::_entityGraphics);
    fields.Required("entityPivot", &Entity::_entityPivot);
    fields.Required("entityAnimator", &Entity::_entityAnimator);
    fields.Optional("yFlipRenderers", &Entity::_yFlipRenderers);
    fields.Optional("speedMovement", &Entity::_speedMovement);
    fields.Optional("minEntitySpeed", &Entity::_minEntitySpeed);
}

// The gun may be missing and is checked wherever it is used. The rigidbody, the health system and
// the input are used unchecked, so the object needs them.
void Entity::OnCreate() {
    _entityInput = GetComponent<EntityInput>();
    _entityRigidBody = GetComponent<Rigidbody>();
    _entityHealthSystem = GetComponent<HealthSystem>();
    _entityProfile = GetComponent<EntityProfile>();
    _gunBehaviour = GetComponent<GunBehaviour>();
    RefreshCurrentSpeed();
}

void Entity::Update() {
    HandleDirection();
    HandleRunning();
}

void Entity::FixedUpdate() {
    // While stopped, the velocity is left alone, since a dash may be writing it.
    if (!IsStopped()) _entityRigidBody->SetVelocity(CalculateVelocity());
}

// A dash cut off here never reaches its own release, so the count is cleared with it; otherwise
// the entity would come back unable to walk.
void Entity::OnDisable() { ResetEntityMovement(); }

bool Entity::CanBeSelected(Entity& /*selector*/) const {
    return !_entityHealthSystem->IsDead() && !_entityHealthSystem->Invulnerable();
}

// Speed

void Entity::SetSpeedMovement(float newSpeed) {
    _speedMovement = newSpeed;
    RefreshCurrentSpeed();
}

// The weight comes off before the buffs multiply, and the minimum is applied last. With speed 6,
// weight 1 and multiplier 1.25 the result is 6.25; with speed 3, weight 2 and multiplier 1 it
// would be 1, so the default minimum of 1.9 is used.
void Entity::RefreshCurrentSpeed() {
    _currentSpeed = std::max(_minEntitySpeed, (_speedMovement - _weaponWeight) * _multiplierVelocity);
    OnSpeedChanged.Raise();
}

void Entity::SetMinEntitySpeed(float minSpeed) {
    _minEntitySpeed = minSpeed;
    _currentSpeed = minSpeed;
}

// The weight is a copy, so this must be called again whenever the weapon changes. Bare hands weigh
// 0.
void Entity::SetEntityWeight() {
    const bool isArmed = _gunBehaviour && _gunBehaviour->HasWeapon();
    _weaponWeight = isArmed ? _gunBehaviour->GetWeaponObject()->Stats()->weaponWeight : 0;
    RefreshCurrentSpeed();
}

void Entity::IncreaseVelocityAdditional(float multiplier, bool increase) {
    _multiplierVelocity = UtilsClass::IncreaseAdditional(_multiplierVelocity, multiplier, increase);
    RefreshCurrentSpeed();
}

// Stops, dashes and knockbacks

void Entity::StopEntityMovement(bool stopMovement) {
    if (stopMovement) {
        ++_stopCounter;
        _entityRigidBody->SetVelocity(Vec2(0));
    } else {
        // Held at 0, because a reset may already have dropped the stop that is now given back. At
        // -1 the next stop would only bring the count to 0 and not hold.
        _stopCounter = std::max(0, _stopCounter - 1);
    }
}

void Entity::ResetEntityMovement() {
    _iDashMov.Stop();
    _stopCounter = 0;
}

void Entity::DashEntity(const DashArgs& dashArgs, Vec2 alterDirection) {
    StartMovement(dashArgs, IsZero(alterDirection) ? AimDirection() : alterDirection, 0);
}

void Entity::DashEntity(const WeaponBaseSO& weapon, float dashDelay) {
    StartMovement(weapon.dashArguments, weapon.goBackwards ? -AimDirection() : AimDirection(), dashDelay);
}

void Entity::PushEntity(const DashArgs& pushArgs, Vec2 alterDirection) {
    // Only pushes are refused here; a dash goes ahead regardless of knockback immunity or
    // invulnerability.
    if (!_affectedByKnockback || _entityHealthSystem->Invulnerable()) return;
    StartMovement(pushArgs, IsZero(alterDirection) ? -AimDirection() : alterDirection, 0);
}

void Entity::PushEntity(const WeaponBaseSO* weapon, Vec2 alterDirection) {
    if (weapon) PushEntity(weapon->pushArguments, alterDirection);
}

Vec2 Entity::AimDirection() const { return _gunBehaviour ? _gunBehaviour->LastDir() : _lookDir; }

void Entity::StartMovement(const DashArgs& dashArgs, Vec2 direction, float dashDelay) {
    // Tested before the running movement is ended, so a dash without duration does not interrupt
    // one under way.
    if (dashArgs.duration <= 0 || !IsActive()) return;
    if (IsDashed()) {
        _iDashMov.Stop();
        // The routine just ended took a stop and will not give it back, so it is given back here.
        // Without this each interrupted dash would leave the count one too high.
        StopEntityMovement(false);
    }
    _iDashMov = StartRoutine(IMovement(dashArgs, direction, dashDelay));
}

Routine Entity::IMovement(DashArgs dashArgs, Vec2 direction, float dashDelay) {
    // Taken before the delay, so the entity already stands still while it waits to lunge.
    StopEntityMovement(true);
    if (dashDelay > 0) co_await Seconds(dashDelay);

    float speed = dashArgs.startSpeed;
    float elapsed = 0;
    while (elapsed <= dashArgs.duration) {
        _entityRigidBody->SetVelocity(direction * speed);
        co_await NextFrame();
        elapsed += Time::Delta();
        speed += Time::Delta() * dashArgs.acceleration;
    }
    while (speed > 0) {
        _entityRigidBody->SetVelocity(direction * speed);
        co_await NextFrame();
        speed -= Time::Delta() * dashArgs.decceleration;
    }

    // The last frame of braking left a small velocity behind, which would drift on through the
    // cooldown.
    _entityRigidBody->SetVelocity(Vec2(0));
    co_await Seconds(dashArgs.dashCooldown);
    StopEntityMovement(false);
}

// Aim

void Entity::SetLookTarget(const Ref<Object>& target) {
    _lookTarget = target;
    if (target) _lastTarget = target;
}

void Entity::HandleDirection() {
    if (!_updateDirection) return;
    // A look target wins over the walk. Without one, an entity that stands still gets a zero
    // direction.
    if (_lookTarget && _updateTarget) {
        LookAtPosition(_lookTarget->Position());
    } else {
        SetLookDirection(_entityInput->MoveDir());
    }
}

void Entity::LookAtPosition(Vec2 position) { SetLookDirection(Normalized(position - Position())); }

void Entity::SetLookDirection(Vec2 direction) {
    _lookDir = direction;
    if (_gunBehaviour) _gunBehaviour->SetDir(direction);
    MirrorGraphics();
}

// A zero direction keeps the present facing. One straight up or down has x at 0 and counts as
// facing right.
bool Entity::CanMirrorGraphics() const { return !IsZero(_lookDir) && (_lookDir.x < 0) != _isMirrored; }

// Acts only on a change of side, so calling it each frame costs little.
void Entity::MirrorGraphics() {
    if (!CanMirrorGraphics()) return;
    _isMirrored = !_isMirrored;
    for (const Ref<SpriteRenderer>& renderer : _yFlipRenderers) renderer->SetFlipY(_isMirrored);
    _entityGraphics->SetLocalScale(Vec2(_isMirrored ? -1 : 1, 1));
}

}  // namespace duskar
