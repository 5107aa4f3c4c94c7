#pragma once

#include "entities/buffs/buff_so.h"

namespace duskar {

enum class AttackType;

/// More damage from the holder's weapons, or from the pet's.
class DamageBuffSO : public BuffSO {
public:
    static void Describe(Fields<DamageBuffSO>& fields);

    /// It strengthens the pet, and does nothing without one.
    bool BuffForPet() const { return _buffForPet; }

private:
    void Apply(Object& entity, bool active) const override;

    AttackType _damageType{};
    /// 0.25 adds a quarter.
    float _percentageIncreaser = 0;
    bool _buffForPet = false;
};

/// A shorter wait between shots and throws.
class ShootSpeedBuffSO : public BuffSO {
public:
    static void Describe(Fields<ShootSpeedBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    float _additionalShootSpeed = 0;
};

/// Shots pass through the first enemy that they hit.
class BulletThroughEnemiesBuffSO : public BuffSO {
private:
    void Apply(Object& entity, bool active) const override;
};

/// A swing parries the shots ahead of it.
class MeleeDestroyBulletsBuffSO : public BuffSO {
private:
    void Apply(Object& entity, bool active) const override;
};

/// A bigger weapon, with the reach to match.
class ScaleGunBuffSO : public BuffSO {
public:
    static void Describe(Fields<ScaleGunBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    float _gunScale = 2;
};

/// A kill made after the holder's death revives them.
class FinalHitBuffSO : public BuffSO {
private:
    void Apply(Object& entity, bool active) const override;
};

}  // namespace duskar
