#pragma once

#include "platform/core/enum.h"
#include "platform/core/ref.h"

namespace duskar {

class GunBehaviour;

/// An attack spares whatever shares a bit with its own team. Walls are `None`.
enum class TeamEnum { None = 0, Player = 1, Enemy = 2, Pet = 4, Destroyable = 8, Decoration = 16 };

template <>
inline constexpr bool IS_FLAGS<TeamEnum> = true;

/// Chooses the colour of a floating number.
enum class DamageType { Normal, Fire, Poison, Health, Shield, Energy };

enum class StatsDebuffs { None, Acid, Fire, Poison, Paralysis };

enum class BasicStatEnum { Shield, Health, Energy };

struct HitOptions {
    bool showPopup = true;
    DamageType damageType = DamageType::Normal;
};

/// Whatever an attack can land on.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual TeamEnum DamageTeam() const = 0;
    /// True when the hit was accepted. `killer`, which may be empty, is credited with a kill.
    virtual bool Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options = {}) = 0;
    /// Starts a debuff.
    virtual void Effect(StatsDebuffs debuffStats, const Ref<GunBehaviour>& attacker) = 0;
};

}  // namespace duskar
