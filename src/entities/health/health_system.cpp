/*
 * Keeps health and shield, and turns hits, heals, changed maxima and death into events for
 * listeners. A hit passes the refusals, then the shield, then health; at 0 it either spends a
 * revive buff or ends in Dead. The maxima start at 0 and hits and heals clamp to them, so
 * SetEntityStats has to come first. Debuff requests go to the debuff manager, which is pointed at
 * this entity's own debuff object each time.
 */
#include "entities/health/health_system.h"

#include "entities/buffs/buffable_entity.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/arithmetic.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"

namespace duskar {
namespace {

/// Unlike `std::clamp`, safe with a maximum below 0.
int Within(int value, int maximum) { return std::max(0, std::min(value, maximum)); }

}  // namespace

void HealthSystem::Describe(Fields<HealthSystem>& fields) {
    fields.Optional("team", &HealthSystem::_team);
    fields.Optional("entityStats", &HealthSystem::_entityStats);
    fields.Optional("canBeAffectedByDebuffs", &HealthSystem::_canBeAffectedByDebuffs);
}

void HealthSystem::Start() {
    _isDead = false;
    // Fighters get their stats with their kind.
    const bool isProp = _team == TeamEnum::Destroyable || _team == TeamEnum::Decoration;
    if (isProp && _entityStats) SetEntityStats(_entityStats);
}

// A debuff must not follow a pooled enemy into its next life.
void HealthSystem::OnDisable() { StopAllDebuffs(); }

// Hits

bool HealthSystem::Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options) {
    // The turn is asked for last because taking it starts the wait: a hit refused for death or
    // invulnerability must not block the next one.
    if (_isDead || _invulnerable || !TakeHitTurn()) return false;

    if (options.showPopup) UtilsClass::PopupDamage(GetObject(), damageAmount, options.damageType);
    AudioManager::PlaySound(ActionType::Hit);

    const int unshielded = _shield > 0 ? DamageShield(damageAmount) : damageAmount;
    _health = Within(_health - unshielded, MaxHealth());
    // Raised once health is lowered, so that listeners read the new value, and before any death,
    // so that the hit is heard ahead of OnDead.
    OnDamage.Raise(damageAmount);
    if (_health > 0) return true;

    if (_reviveBuffSO) {
        ReviveBeforeDead();
    } else {
        // The kill is credited before OnDead goes out. A hit without a gun credits nobody.
        if (killer && _team == TeamEnum::Enemy) killer->KilledAnEntity(GetObject());
        Dead();
    }
    return true;
}

bool HealthSystem::TakeHitTurn() {
    if (_recentlyAttacked) return false;
    _recentlyAttacked = true;
    Invoke(&HealthSystem::ResetRecentlyAttacked, TIME_RECENTLY_ATTACKED);
    return true;
}

int HealthSystem::DamageShield(int amount) {
    // Taken before the shield is lowered. A shield of 5 hit for 8 gives an overflow of 3, drops to
    // 0, reports 5 and passes 3 on to health.
    const int overflow = std::max(0, amount - _shield);
    _shield = Within(_shield - amount, MaxShield());
    OnShieldDamaged.Raise(amount - overflow);
    return overflow;
}

void HealthSystem::SetInvulnerable(bool invulnerable) {
    _invulnerable = invulnerable;
    OnInvulnerable.Raise(invulnerable);
}

// Healing

void HealthSystem::Heal(int healAmount, HealSource source) {
    // Health may rise from 0 here, but a dead entity stays dead until its flag is cleared.
    _health = Within(_health + healAmount, MaxHealth());
    OnHeal.Raise(healAmount);
    if (source == HealSource::Potion) OnPotionDrink.Raise(BasicStatEnum::Health);
}

void HealthSystem::AddShield(int shieldAmount, HealSource source) {
    _shield = Within(_shield + shieldAmount, MaxShield());
    OnShieldAdded.Raise(shieldAmount);
    if (source == HealSource::Potion) OnPotionDrink.Raise(BasicStatEnum::Shield);
}

void HealthSystem::IncreaseRegenerationSpeed(float delta) {
    _regenerationSpeed = std::max(0.0f, _regenerationSpeed + delta);
    // Stopping at 0 also spares the routine a division by 0. A routine that is already running is
    // left alone, since it reads the speed afresh before each wait.
    if (_regenerationSpeed == 0) {
        _regeneration.Stop();
    } else if (!_regeneration.IsRunning()) {
        _regeneration = StartRoutine(IRegenerate());
    }
}

Routine HealthSystem::IRegenerate() {
    while (true) {
        // A speed of 0.5 waits 2 seconds for a point, a speed of 4 waits 0.25.
        co_await Seconds(1 / _regenerationSpeed);
        // At 0 health nothing grows back, and at full health no empty heal event is raised.
        if (_health != 0 && _health != MaxHealth()) Heal(1);
    }
}

// Maxima

bool HealthSystem::IsLessThanPercentage(float fraction) const {
    return static_cast<float>(_health) < _notRoundMaxHealth * fraction;
}

bool HealthSystem::IsShieldLessThanPercentage(float fraction) const {
    return static_cast<float>(_shield) < _notRoundMaxShield * fraction;
}

// Raises no event, so whoever displays these values has to refresh them afterwards. The record
// must not be null.
void HealthSystem::SetEntityStats(const EntityStats* stats) {
    _entityStats = stats;
    _health = stats->maxHealth;
    _shield = stats->maxShield;
    _notRoundMaxHealth = static_cast<float>(_health);
    _notRoundMaxShield = static_cast<float>(_shield);
}

void HealthSystem::ModifyMaxStat(BasicStatEnum stat, float editValue, bool isMultiplier, bool isIncrease) {
    const auto modify = [=](float value) {
        return UtilsClass::ModifyStatWithBehaviour(value, editValue, isMultiplier, isIncrease);
    };
    if (stat == BasicStatEnum::Health) {
        _notRoundMaxHealth = modify(_notRoundMaxHealth);
        // A change of the maximum neither kills the living nor heals the dead.
        if (_health > 0) _health = std::max(1, static_cast<int>(modify(static_cast<float>(_health))));
        // An amount of 0 lets listeners redraw against the new maximum. Raising the event
        // directly, not through Heal, leaves the current value unclamped.
        OnHeal.Raise(0);
    } else {
        _notRoundMaxShield = modify(_notRoundMaxShield);
        OnShieldAdded.Raise(0);
    }
}

void HealthSystem::IncreaseMaxStatPercentage(BasicStatEnum stat, float percentage) {
    if (stat == BasicStatEnum::Energy) return;
    // Changes the unrounded maximum alone and raises no event. After a decrease,
    // CheckMaxHealthShield brings the current value down.
    float& maximum = stat == BasicStatEnum::Health ? _notRoundMaxHealth : _notRoundMaxShield;
    maximum = UtilsClass::IncreaseByPercentage(maximum, percentage);
}

void HealthSystem::CheckMaxHealthShield() {
    // Healing by 0 does the clamping and tells the listeners: 120 of 100 becomes 100. A value
    // within its maximum raises nothing.
    if (_health > MaxHealth()) Heal(0);
    if (_shield > MaxShield()) AddShield(0);
}

// Death and revival

void HealthSystem::KillEntity() {
    _health = 0;
    _shield = 0;
    // Goes straight to Dead, past invulnerability and the hit turn, and without an OnDamage event.
    Dead();
}

void HealthSystem::Dead() {
    // Lets OnDead out once per life. The flag is set before the event, so that listeners already
    // find the entity dead.
    if (_isDead) return;
    _isDead = true;
    OnDead.Raise(*this);
}

// Leaves health as it is, which after a death is usually 0; ReviveMax adds the filling up.
void HealthSystem::Revive(bool /*increaseStat*/) {
    _isDead = false;
    OnRevive.Raise();
}

void HealthSystem::ReviveMax(bool increaseStat) {
    Revive(increaseStat);
    Heal(MaxHealth());
    AddShield(MaxShield());
}

void HealthSystem::ReviveBeforeDead() {
    Heal(MaxHealth());
    // The field is emptied before the buff is removed, so one buff covers one death. The entity
    // was not yet marked dead, so neither OnDead nor OnRevive is raised on this path.
    const BuffSO* spent = std::exchange(_reviveBuffSO, nullptr);
    if (const auto buffs = GetComponent<BuffableEntity>()) buffs->RemoveBuff(spent, false);
}

// Debuffs

void HealthSystem::Effect(StatsDebuffs debuffStats, const Ref<GunBehaviour>& attacker) {
    if (!_canBeAffectedByDebuffs) return;
    DebuffManager::SetDebuffObject(_debuffObject).SetAttackerEffect(attacker).StartEffect(debuffStats);
}

void HealthSystem::AddCounterDebuff(StatsDebuffs debuff) {
    DebuffManager::SetDebuffObject(_debuffObject).AddCounterDebuff(debuff);
}

void HealthSystem::RemoveCounterDebuff(StatsDebuffs debuff) {
    DebuffManager::SetDebuffObject(_debuffObject).RemoveCounterDebuff(debuff);
}

void HealthSystem::StopAllDebuffs() {
    // The manager may have gone first when the scene is ending.
    if (_debuffObject.IsAnyRunning() && DebuffManager::Instance) {
        DebuffManager::SetDebuffObject(_debuffObject).StopAllDebuffs();
    }
}

}  // namespace duskar
