/*
 * Deals blast damage to bodies with a HealthSystem as they enter its trigger, and pushes those
 * that are still active afterwards. Spawn hands out a pooled blast with its sound already started,
 * and the chained setters then fill in owner, damage and radius on that same object.
 * OnTriggerEnter and OnTriggerExit keep a list of who is inside, and a newcomer sets off a round
 * of Hit over the listed ones that are alive and not the owner. OnDisable clears what the next use
 * of the pooled object would otherwise inherit.
 */
#include "entities/hazards/explosion_effect.h"

#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/lists.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {
namespace {

constexpr DashArgs PUSH{15, 30, 200, 0.05f, 0.12f};

}  // namespace

void ExplosionEffect::Describe(Fields<ExplosionEffect>& fields) {
    fields.Required("picture", &ExplosionEffect::_picture);
    fields.Optional("sounds", &ExplosionEffect::_sounds);
}

ExplosionEffect& ExplosionEffect::Spawn(Vec2 position) {
    ExplosionEffect& explosion = *PoolManager::Instance->GetPooledObject<ExplosionEffect>(PoolObject::Explosion);
    explosion.GetObject().SetPosition(position);
    AudioManager::PlaySound(explosion._sounds);
    return explosion;
}

void ExplosionEffect::OnTriggerEnter(Collider& other) {
    const Ref<HealthSystem> newcomer = other.GetComponent<HealthSystem>();
    if (!newcomer || UtilsClass::Contains(_damageableEntities, newcomer)) return;
    _damageableEntities.push_back(newcomer);

    // A copy, since whoever dies leaves the list.
    for (const Ref<HealthSystem>& victim : std::vector(_damageableEntities)) {
        // The owner is listed like anyone else and skipped only here; while no owner is set, this
        // comparison spares nobody.
        if (victim && victim != _healthSystem && !victim->IsDead()) Hit(*victim);
    }
}

void ExplosionEffect::OnTriggerExit(Collider& other) {
    std::erase(_damageableEntities, other.GetComponent<HealthSystem>());
}

void ExplosionEffect::OnDisable() {
    _damageableEntities.clear();
    // A later spawn that skips SetDamage then deals 20 rather than the last user's amount.
    _explosionDamage = DEFAULT_DAMAGE;
    _healthSystem = {};
    _gunOwner = {};
}

ExplosionEffect& ExplosionEffect::SetHealthSystem(const Ref<HealthSystem>& owner) {
    _healthSystem = owner;
    if (owner) _gunOwner = owner->GetComponent<GunBehaviour>();
    return *this;
}

ExplosionEffect& ExplosionEffect::SetDamage(int damage) {
    _explosionDamage = damage;
    return *this;
}

ExplosionEffect& ExplosionEffect::SetRadius(float radius) {
    GetComponent<CircleCollider>()->SetRadius(radius);
    _picture->SetLocalScale(Vec2(radius));
    return *this;
}

void ExplosionEffect::Release() { GetComponent<GenericObject>()->Release(); }

void ExplosionEffect::Hit(HealthSystem& victim) const {
    victim.Damage(_explosionDamage, _gunOwner);
    // OnTriggerEnter passes in only the living, so a victim that is dead here died of this hit,
    // and its kill is counted once.
    if (victim.IsDead() && victim.DamageTeam() == TeamEnum::Enemy) {
        Log::Info("TNT mató a un enemigo");
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General,
                                                            "Enemies_Killed_With_TNT_MONKEY", 1);
    }
    const Ref<Entity> entity = victim.GetComponent<Entity>();
    // A deadly hit may already have sent the victim back to its pool, so the push needs an active
    // entity.
    if (entity && entity->IsActive()) entity->PushEntity(PUSH);
}

}  // namespace duskar
