#pragma once

#include <string_view>

#include "entities/dash_args.h"
#include "entities/health/damageable.h"
#include "entities/targeting/selectable.h"
#include "platform/scene/component.h"

namespace duskar {

class Animator;
class EntityInput;
class EntityProfile;
class GunBehaviour;
class HealthSystem;
class Rigidbody;
class SpriteRenderer;
class WeaponBaseSO;

/// The body of everything that lives: it walks where its input says, dashes and is knocked back, aims its weapon and
/// turns its sprites to face the way it looks.
///
/// Its object stands at the figure's waist, the height of the weapon, and its pivot on the ground below.
class Entity : public Component, public ISelectable {
public:
    /// The animator's switch between standing and running.
    static constexpr std::string_view IS_RUNNING = "IsRunning";

    static void Describe(Fields<Entity>& fields);

    Event<> OnSpeedChanged;

    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    virtual TeamEnum EntityTeam() const = 0;

    // Its parts

    const Ref<EntityInput>& GetEntityInput() const { return _entityInput; }
    const Ref<Rigidbody>& EntityRigidbody() const { return _entityRigidBody; }
    const Ref<Animator>& EntityAnimator() const { return _entityAnimator; }
    const Ref<HealthSystem>& GetHealthSystem() const { return _entityHealthSystem; }
    const Ref<GunBehaviour>& GetGunBehaviour() const { return _gunBehaviour; }
    const Ref<EntityProfile>& GetEntityProfile() const { return _entityProfile; }
    const Ref<Object>& EntityPivot() const { return _entityPivot; }

    // Speed, in units a second

    /// Before the weapon's weight, the buffs and the minimum.
    float SpeedMovement() const { return _speedMovement; }
    void SetSpeedMovement(float newSpeed);
    float CurrentSpeed() const { return _currentSpeed; }
    void RefreshCurrentSpeed();
    /// Also makes that the current speed, until the next refresh.
    void SetMinEntitySpeed(float minSpeed);
    /// Takes on the weight of the weapon now held.
    void SetEntityWeight();
    virtual void IncreaseVelocityAdditional(float multiplier, bool increase);

    // Stops, dashes and knockbacks

    /// Stops are counted: the entity walks again once each has been taken back.
    void StopEntityMovement(bool stopMovement);
    bool IsStopped() const { return _stopCounter > 0; }
    /// Ends a dash and drops every stop.
    void ResetEntityMovement();

    /// A zero direction means along the aim. The direction's length scales the speed.
    void DashEntity(const DashArgs& dashArgs, Vec2 alterDirection = Vec2(0));
    /// The lunge or recoil of a shot.
    void DashEntity(const WeaponBaseSO& weapon, float dashDelay);
    /// A zero direction means against the aim.
    void PushEntity(const DashArgs& pushArgs, Vec2 alterDirection = Vec2(0));
    void PushEntity(const WeaponBaseSO* weapon, Vec2 alterDirection = Vec2(0));
    /// A dash or a knockback is under way, its cooldown included.
    bool IsDashed() const { return _iDashMov.IsRunning(); }

    void SetAffectedByKnockback(bool affected) { _affectedByKnockback = affected; }
    bool IsParalyzed() const { return _isParalyzed; }
    void SetIsParalyzed(bool paralyzed) { _isParalyzed = paralyzed; }

    // Aim

    const Ref<Object>& LookTarget() const { return _lookTarget; }
    /// The latest look target, kept after it is cleared.
    const Ref<Object>& LastTarget() const { return _lastTarget; }
    virtual void SetLookTarget(const Ref<Object>& target);
    /// Off, the entity aims along its walk even when it has a look target.
    bool UpdateTarget() const { return _updateTarget; }
    void SetUpdateTarget(bool update) { _updateTarget = update; }
    /// Off, the entity keeps the aim that it was given.
    bool UpdateDirection() const { return _updateDirection; }
    void SetUpdateDirection(bool update) { _updateDirection = update; }

    Vec2 LookDir() const { return _lookDir; }
    void LookAtPosition(Vec2 position);
    void SetLookDirection(Vec2 direction);
    /// Its sprites face left.
    bool Mirrored() const { return _isMirrored; }

    // Where it is

    /// The pivot, in the world.
    Vec2 GetPosition() const override { return _entityPivot->Position(); }
    Vec2 GetPivotOffset() const { return _entityPivot->LocalPosition(); }
    Vec2 GetMiddleOffsetPos() const { return Position() + GetPivotOffset() / 2.0f; }
    bool IsActive() const { return GetObject().IsActive(); }

    bool CanBeSelected(Entity& selector) const override;
    void OnHighlighted() override {}
    void OnStopHiglighted() override {}

protected:
    /// The velocity for this physics step, asked only while the entity is not stopped.
    virtual Vec2 CalculateVelocity() = 0;
    /// Each frame: aims.
    virtual void HandleDirection();
    /// Each frame: shows the walk.
    virtual void HandleRunning() = 0;
    virtual void MirrorGraphics();
    /// The look direction calls for the other facing.
    virtual bool CanMirrorGraphics() const;

private:
    void StartMovement(const DashArgs& dashArgs, Vec2 direction, float dashDelay);
    Routine IMovement(DashArgs dashArgs, Vec2 direction, float dashDelay);
    Vec2 AimDirection() const;

    Ref<Object> _entityGraphics;
    std::vector<Ref<SpriteRenderer>> _yFlipRenderers;
    Ref<Object> _entityPivot;
    Ref<Animator> _entityAnimator;

    Ref<EntityInput> _entityInput;
    Ref<Rigidbody> _entityRigidBody;
    Ref<HealthSystem> _entityHealthSystem;
    Ref<GunBehaviour> _gunBehaviour;
    Ref<EntityProfile> _entityProfile;

    float _speedMovement = 0;
    float _minEntitySpeed = 1.9f;
    float _weaponWeight = 0;
    float _multiplierVelocity = 1;
    float _currentSpeed = 0;

    int _stopCounter = 0;
    RoutineHandle _iDashMov;
    bool _affectedByKnockback = true;
    bool _isParalyzed = false;

    Ref<Object> _lookTarget;
    Ref<Object> _lastTarget;
    Vec2 _lookDir{0};
    bool _updateTarget = true;
    bool _updateDirection = true;
    bool _isMirrored = false;
};

}  // namespace duskar
