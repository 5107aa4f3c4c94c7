/*
 * Acts once for each collider that enters: it starts the Fire debuff in its owner's name on a
 * damageable one, and releases a projectile unless that casts to ThrowProjectile.
 */
#include "entities/hazards/fire_breath.h"

#include "entities/health/damageable.h"
#include "entities/projectiles/throw_projectile.h"
#include "platform/physics/collider.h"

namespace duskar {

void FireBreath::OnTriggerEnter(Collider& other) {
    if (const auto damageable = other.GetComponent<IDamageable>()) damageable->Effect(StatsDebuffs::Fire, _gunOwner);
    const Ref<BaseProyectile> projectile = other.GetComponent<BaseProyectile>();
    if (projectile && !projectile.As<ThrowProjectile>()) projectile->Release();
}

}  // namespace duskar
