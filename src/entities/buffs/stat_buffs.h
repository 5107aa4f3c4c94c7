#pragma once

#include "entities/buffs/buff_so.h"
#include "entities/health/damageable.h"

namespace duskar {

/// Multiplies the maximum of health, shield or mana, or adds to it.
class MaxStatBuffSO : public BuffSO {
public:
    static void Describe(Fields<MaxStatBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    BasicStatEnum _basicStatEnum = BasicStatEnum::Shield;
    bool _isMultiplier = true;
    float _editValue = 1;
};

/// Health grows back.
class RegenerationBuffSO : public BuffSO {
public:
    static void Describe(Fields<RegenerationBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    /// Points a second.
    float _regenerationSpeed = 0.25f;
};

/// Mana turns into health while health is low.
class GenerateHealthManaBuffSO : public BuffSO {
public:
    static void Describe(Fields<GenerateHealthManaBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    /// The fraction of the maximum that counts as low.
    float _healthManaRecoverPercentage = 0.2f;
    /// For a point of health.
    int _manaToRecover = 5;
};

/// Damage that the shield takes becomes mana.
class ShieldManaDamageSO : public BuffSO {
public:
    static void Describe(Fields<ShieldManaDamageSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    float _manaDamageMultiplier = 2;
};

/// Is spent in place of the next death.
class ReviveBuffSO : public BuffSO {
private:
    void Apply(Object& entity, bool active) const override;
};

/// Immunity to one debuff.
class AntidebuffBuff : public BuffSO {
public:
    static void Describe(Fields<AntidebuffBuff>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    StatsDebuffs _debuffToCounter = StatsDebuffs::None;
};

/// Faster feet.
class SpeedMovBuffSO : public BuffSO {
public:
    static void Describe(Fields<SpeedMovBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    /// 0.25 adds a quarter.
    float _additional = 0;
};

/// Silver and gold are worth more.
class CoinsBuffSO : public BuffSO {
public:
    static void Describe(Fields<CoinsBuffSO>& fields);

private:
    void Apply(Object& entity, bool active) const override;

    float _multiplier = 1;
};

}  // namespace duskar
