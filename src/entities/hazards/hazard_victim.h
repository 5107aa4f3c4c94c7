#pragma once

#include "entities/health/damageable.h"
#include "platform/physics/collider.h"

namespace duskar {

/// What an enemy's hazard has touched, if it may hurt that: neither a wall nor another enemy.
inline Ref<IDamageable> HazardVictim(Collider& touched) {
    const Ref<IDamageable> damageable = touched.GetComponent<IDamageable>();
    if (!damageable) return {};
    const TeamEnum team = damageable->DamageTeam();
    return team == TeamEnum::None || HasAny(team, TeamEnum::Enemy) ? Ref<IDamageable>() : damageable;
}

}  // namespace duskar
