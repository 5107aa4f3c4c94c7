/*
 * Kills a living enemy without marking it released, so a later `Release` can still reach the pool.
 */
#include "framework/pools/enemy_generic_object.h"

#include "entities/health/health_system.h"

namespace duskar {

void EnemyGenericObject::OnReleased() {
    const Ref<HealthSystem> health = GetComponent<HealthSystem>();
    if (health->IsDead()) {
        GenericObject::OnReleased();
    } else {
        health->KillEntity();
    }
}

}  // namespace duskar
