/*
 * Applies timed debuffs to targets by running one routine for each debuff on each target. Callers
 * first name a target through SetDebuffObject, which stores it in the shared instance, and the
 * operations that follow act on it. Each target's DebuffObject holds its running routines, its
 * immunities and its speed before acid; a slot in _running is what marks a debuff as active.
 * StartEffect fills the slot and starts IDebuff, which picks the routine for the kind. Whether a
 * debuff runs out or is cut short, Stop empties the slot and undoes speed, paralysis and tint.
 */
#include "entities/health/debuff_manager.h"

#include "entities/entity.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/hazards/fire_effect.h"
#include "entities/health/health_system.h"
#include "entities/projectiles/projectile_impact.h"
#include "framework/pools/pool_manager.h"
#include "platform/assets/fields.h"
#include "platform/core/random.h"

namespace duskar {
namespace {

constexpr float ACID_SECONDS = 3;
constexpr float ACID_SLOWDOWN = 3;

/// Of fire and of poison.
constexpr int TICKS = 5;
// The first tick lands at once, so the five fall at 0, 1.5, 3, 4.5 and 6 seconds, and the debuff
// ends at 7.5.
constexpr float TICK_SECONDS = 1.5f;
constexpr int FIRE_DAMAGE = 1;
constexpr int POISON_DAMAGE = 2;
constexpr Color POISON_LIGHT_PRIMARY{0.8f, 1, 0.4f, 0.14f};
constexpr Color POISON_LIGHT_SECONDARY{0.48f, 0.69f, 0, 0.8f};

// The sparks also set how long paralysis lasts: 4 * 0.25 = 1 second.
constexpr int SPARKS = 4;
constexpr float SPARK_SECONDS = 0.25f;
constexpr float SPARK_DISTANCE = 0.31f;
constexpr Color SPARK_LIGHT_PRIMARY{1, 0.9f, 0.4f, 0.14f};
constexpr Color SPARK_LIGHT_SECONDARY{0.87f, 0.75f, 0.03f, 0.8f};

/// After everything has been stopped, for a tint that the same frame still gave.
constexpr float RESET_COLOR_DELAY = 0.01f;

void Tint(const HealthSystem& target, Color color) {
    if (const auto glow = target.GetComponent<EntityDamageGlow>()) glow->SetColor(color);
}

}  // namespace

void DebuffManager::Describe(Fields<DebuffManager>& fields) {
    fields.Required("paralysisAsset", &DebuffManager::_paralysisAsset);
    fields.Required("poisonAsset", &DebuffManager::_poisonAsset);
    fields.Optional("fireColor", &DebuffManager::_fireColor);
    fields.Optional("poisonColor", &DebuffManager::_poisonColor);
    fields.Optional("acidColor", &DebuffManager::_acidColor);
    fields.Optional("paralysisColor", &DebuffManager::_paralysisColor);
}

DebuffManager& DebuffManager::SetDebuffObject(DebuffObject& debuffObject) {
    Instance->_target = &debuffObject.HealthSys();
    return *Instance;
}

// StartEffect copies the attacker into the routine, so name it before starting; it stays stored
// until the next call.
DebuffManager& DebuffManager::SetAttackerEffect(const Ref<GunBehaviour>& attacker) {
    _attacker = attacker;
    return *this;
}

void DebuffManager::StartEffect(StatsDebuffs debuff) {
    // A first tick can make something else the current target.
    const Ref<HealthSystem> target = _target;
    DebuffObject& slots = target->GetDebuffObject();
    if (debuff == StatsDebuffs::None || slots._notAffectedDebuffs.contains(debuff)) return;
    // The routines run on this manager and rely on the target to stop them when it is disabled, so
    // none may begin on one that is already inactive.
    if (target->Invulnerable() || target->IsDead() || !target->GetObject().IsActive()) return;

    // Restarting must undo the old run first. With acid, a speed of 6 is down to 2 by now; without
    // this, 2 would be saved as the original speed and then be divided again.
    Stop(*target, debuff);
    // The slot is taken beforehand, since the first tick may already end the debuff.
    slots._running[debuff] = {};
    RoutineHandle routine = StartRoutine(IDebuff(debuff, target, _attacker));
    // An empty slot means that the debuff ended inside StartRoutine. Storing the handle then would
    // mark a finished debuff as running.
    if (slots.IsRunning(debuff)) {
        slots._running[debuff] = routine;
    } else {
        routine.Stop();
    }
}

void DebuffManager::StopEffect(StatsDebuffs debuff) { Stop(*_target, debuff); }

void DebuffManager::StopAllDebuffs() {
    // The values include None, which has no slot, and Stop returns at once for a debuff without
    // one.
    for (const StatsDebuffs debuff : EnumValues<StatsDebuffs>()) StopEffect(debuff);
    ResetColor();
    // Each push is paired with one Invoke of the same delay, so the resets come due in the order
    // of the queue and each takes its own target from the front.
    _stoppedTargets.push_back(_target);
    Invoke(&DebuffManager::ResetStoppedColor, RESET_COLOR_DELAY);
}

void DebuffManager::AddCounterDebuff(StatsDebuffs debuff) {
    // Immunity goes in before the stop, so that nothing can start the debuff again in between.
    _target->GetDebuffObject()._notAffectedDebuffs.insert(debuff);
    StopEffect(debuff);
}

void DebuffManager::RemoveCounterDebuff(StatsDebuffs debuff) {
    _target->GetDebuffObject()._notAffectedDebuffs.erase(debuff);
}

void DebuffManager::ResetColor() { Tint(*_target, Color::White()); }

// A debuff that has started on the target since has a tint of its own to show.
void DebuffManager::ResetStoppedColor() {
    const Ref<HealthSystem> target = _stoppedTargets.front();
    _stoppedTargets.pop_front();
    if (target && !target->GetDebuffObject().IsAnyRunning()) Tint(*target, Color::White());
}

void DebuffManager::ShowDebuffIMP(const SpriteSetPtr& effectSprite, bool hasLight, Vec2 position, Color lightPrimary,
                                  Color lightSecondary) {
    ProjectileImpact::Spawn(effectSprite, position)
        .SetSpriteOrder(1)
        .SetLightParams(lightPrimary, lightSecondary)
        .SetLight(hasLight);
}

Ref<Object> DebuffManager::ShowDebuffIMP(Vec2 position, PoolObject poolObject) {
    Ref<Object> effect = PoolManager::Instance->GetPooledObject(poolObject);
    effect->SetPosition(position);
    return effect;
}

// A target stops its debuffs when it is disabled, so these never outlive it.
Routine DebuffManager::IDebuff(StatsDebuffs debuff, Ref<HealthSystem> target, Ref<GunBehaviour> attacker) {
    if (debuff == StatsDebuffs::Acid) co_await IAcid(target);
    if (debuff == StatsDebuffs::Fire) co_await IFire(target, attacker);
    if (debuff == StatsDebuffs::Poison) co_await IPoison(target, attacker);
    if (debuff == StatsDebuffs::Paralysis) co_await IParalysis(target);
    // Also reached when a routine returns early. If the slot was already emptied, as by the
    // target's death, this does nothing.
    Stop(*target, debuff);
}

Routine DebuffManager::IAcid(Ref<HealthSystem> target) {
    Tint(*target, _acidColor);
    if (const auto entity = target->GetComponent<Entity>()) {
        // Saved for Stop, which needs it both to restore the speed and to tell whether the
        // slowdown is still in force.
        target->GetDebuffObject()._speedBeforeAcid = entity->SpeedMovement();
        entity->SetSpeedMovement(entity->SpeedMovement() / ACID_SLOWDOWN);
    }
    co_await Seconds(ACID_SECONDS);
}

Routine DebuffManager::IFire(Ref<HealthSystem> target, Ref<GunBehaviour> attacker) {
    // A target without an EntityDamageGlow does not burn at all: it takes no damage and shows no
    // flame.
    if (!target->GetComponent<EntityDamageGlow>()) co_return;
    for (int tick = 0; tick < TICKS; ++tick) {
        // Damage comes before tint and flame, so a target that this tick finishes off gets
        // neither.
        if (!Hurt(*target, StatsDebuffs::Fire, FIRE_DAMAGE, attacker)) co_return;
        Tint(*target, _fireColor);
        // A flame lives for one second and ticks are 1.5 apart, so the last flame is gone before
        // the next appears.
        ShowDebuffIMP(target->Position(), PoolObject::Fire)
            ->GetComponent<FireEffect>()
            ->SetTarget(&target->GetObject());
        co_await Seconds(TICK_SECONDS);
    }
}

Routine DebuffManager::IPoison(Ref<HealthSystem> target, Ref<GunBehaviour> attacker) {
    for (int tick = 0; tick < TICKS; ++tick) {
        // Holds back one point of health and shield together. With 4 points left, spare is 3 and
        // the tick takes 2; the next finds a spare of 1, takes 1 and ends the poison with one
        // point left.
        const int spare = target->Health() + target->Shield() - 1;
        if (spare <= 0) co_return;
        if (!Hurt(*target, StatsDebuffs::Poison, std::min(spare, POISON_DAMAGE), attacker)) co_return;
        // Less than a full tick was to spare, so nothing remains for another; returning here also
        // skips a tint that Stop would remove straight away.
        if (spare < POISON_DAMAGE) co_return;

        Tint(*target, _poisonColor);
        ShowDebuffIMP(_poisonAsset, true, target->Position(), POISON_LIGHT_PRIMARY, POISON_LIGHT_SECONDARY);
        co_await Seconds(TICK_SECONDS);
    }
}

Routine DebuffManager::IParalysis(Ref<HealthSystem> target) {
    Tint(*target, _paralysisColor);
    if (const auto entity = target->GetComponent<Entity>()) {
        entity->SetIsParalyzed(true);
        entity->StopEntityMovement(true);
    }
    for (int spark = 0; spark < SPARKS; ++spark) {
        co_await Seconds(SPARK_SECONDS);
        // Normalizing puts each spark on a circle of radius 0.31 around the target, in a random
        // direction, rather than somewhere inside it.
        const Vec2 position = target->Position() + Normalized(Random::InsideUnitCircle()) * SPARK_DISTANCE;
        ShowDebuffIMP(_paralysisAsset, true, position, SPARK_LIGHT_PRIMARY, SPARK_LIGHT_SECONDARY);
    }
}

bool DebuffManager::Hurt(HealthSystem& target, StatsDebuffs debuff, int damage, const Ref<GunBehaviour>& attacker) {
    const DamageType type = debuff == StatsDebuffs::Poison ? DamageType::Poison : DamageType::Normal;
    target.Damage(damage, attacker, {.damageType = type});
    // The slot decides, not what Damage returns: a hit that is refused leaves the debuff running,
    // while a death that stops the target's debuffs empties the slot.
    return target.GetDebuffObject().IsRunning(debuff);
}

void DebuffManager::Stop(HealthSystem& target, StatsDebuffs debuff) {
    DebuffObject& slots = target.GetDebuffObject();
    // Taking the slot out first means that a further Stop for the same debuff finds nothing and
    // returns.
    auto slot = slots._running.extract(debuff);
    if (!slot) return;
    slot.mapped().Stop();

    const auto entity = target.GetComponent<Entity>();
    // A speed that was set afresh meanwhile, as a pet's is by the player's, has no slowdown left to undo.
    if (entity && debuff == StatsDebuffs::Acid && entity->SpeedMovement() == slots._speedBeforeAcid / ACID_SLOWDOWN) {
        // With 6 saved, a current speed of 2 equals 6 / 3 and goes back to 6, whereas one set to 5
        // in the meantime is left at 5.
        entity->SetSpeedMovement(slots._speedBeforeAcid);
    }
    if (entity && debuff == StatsDebuffs::Paralysis) {
        entity->SetIsParalyzed(false);
        entity->StopEntityMovement(false);
    }

    // Acid and paralysis tint once, at their start, while fire and poison tint over them at each
    // tick. When one of the latter ends, the longer-standing tint has to be put back.
    const bool yieldsTint = debuff == StatsDebuffs::Fire || debuff == StatsDebuffs::Poison;
    if (!yieldsTint || !CheckKeepColor(target)) Tint(target, Color::White());
}

bool DebuffManager::CheckKeepColor(HealthSystem& target) const {
    const DebuffObject& slots = target.GetDebuffObject();
    const bool hasAcid = slots.IsRunning(StatsDebuffs::Acid);
    if (!hasAcid && !slots.IsRunning(StatsDebuffs::Paralysis)) return false;
    // Acid wins when both are running.
    Tint(target, hasAcid ? _acidColor : _paralysisColor);
    return true;
}

}  // namespace duskar
