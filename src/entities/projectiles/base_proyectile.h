#pragma once

#include <optional>

#include "entities/weapons/weapon_object.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace duskar {

class Entity;
class GenericObject;
class SpriteRenderer;

/// Anything pooled that a weapon sends flying. Its team, damage, debuff and pierce are fixed at launch, so that nothing
/// that later happens to the shooter reaches it.
class BaseProyectile : public Component {
public:
    static void Describe(Fields<BaseProyectile>& fields);

    /// At the end of each flight. Subscriptions outlast the flight.
    Event<> OnReleaseProjectile;

    void Update() override;
    void OnTriggerEnter(Collider& other) override { CheckCollision(other, DestroyOnWalls()); }
    void OnDisable() override;

    /// Launches it. Without a direction it keeps that of its last flight.
    virtual void SetProyectileParams(const Ref<Entity>& weaponOwner, WeaponObjectPtr weaponObject,
                                     std::optional<Vec2> direction = {});
    /// Before the launch.
    BaseProyectile& SetLightParams(const WeaponBaseSO& weapon);
    void SetSize(float x, float y) { GetObject().SetLocalScale(Vec3(x, y, 0)); }
    /// For the end of this flight.
    void SetCameraShake(bool hasShake, float intensity, float frequency, float duration);
    /// The pool handle through which the flight ends, given by whoever took the projectile from its pool.
    void SetGenericObject(const Ref<GenericObject>& genericObject) { _genericObject = genericObject; }

    const WeaponObjectPtr& GetWeaponObject() const { return _weaponObject; }
    const Ref<Entity>& WeaponOwner() const { return _weaponOwner; }
    bool IsInFlight() const { return _inFlight; }
    TeamEnum ProyectileTeam() const { return _proyectileTeam; }
    float Speed() const { return _speed; }
    Vec2 Direction() const { return _dir; }

    void SetDetectCollision(bool detect) { _detectCollision = detect; }
    /// Lets it pass through everything for a while.
    void StopCollision(float seconds);
    /// Hits what it has touched, if that is of another team. Walls count only if asked.
    void CheckCollision(Collider& other, bool destroyOnWalls);

    /// Ends the flight. Does nothing once it has ended.
    void Release();
    /// Ends this flight after a while. An end in the air looks like any other, whatever `showImpact` says.
    void Release(float timeToRelease, bool showImpact);

protected:
    /// Its own trigger hits walls, and not only its wall child.
    virtual bool DestroyOnWalls() const { return false; }
    virtual void OnDamage(Object& hit, IDamageable& damageable, bool isEntity);
    /// Leaves behind whatever marks the end of a flight.
    virtual void OnReleased() {}

    /// Empty once the shooter is gone.
    Ref<GunBehaviour> Killer() const;
    int ReleasedWeaponDamage() const { return _releasedWeaponDamage; }
    /// Also turns it the way it flies.
    void ShowSprites(const SpriteSetPtr& sprites);
    /// Ends the flight without a trace.
    void ReturnToPool();

    WeaponObjectPtr _weaponObject;
    Vec2 _dir{1, 0};
    float _speed = 1;

private:
    Ref<SpriteRenderer> _spriteLibrary;
    Ref<Object> _light;
    Ref<SpriteRenderer> _lightSpriteRenderer1;
    Ref<SpriteRenderer> _lightSpriteRenderer2;
    /// Seconds that a flight lasts at most.
    float _maxTime = 10;

    Ref<GenericObject> _genericObject;
    Ref<Entity> _weaponOwner;
    TeamEnum _proyectileTeam = TeamEnum::None;
    int _releasedWeaponDamage = 0;
    StatsDebuffs _releasedWeaponDebuff = StatsDebuffs::None;
    bool _canGoThroughEnemies = false;
    bool _inFlight = false;
    bool _detectCollision = false;
    Tween _collisionPause;
    float _currentTime = 0;
    bool _hasLight = false;

    bool _hasShake = false;
    float _intensity = 0.2f;
    float _frequency = 30;
    float _duration = 0.2f;
};

/// A small trigger under a projectile, through which it meets walls. The projectile's own is larger, so that it hits
/// fighters generously and still flies along a wall.
class ProjectileWallCollider : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<BaseProyectile> _baseProyectile;
};

}  // namespace duskar
