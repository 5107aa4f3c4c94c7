#pragma once

#include "entities/health/damageable.h"
#include "entities/health/debuff_manager.h"
#include "platform/scene/component.h"

namespace duskar {

class BuffSO;
class EntityStats;

enum class HealSource { Other, Potion };

/// The health and shield of anything that can be hit. The shield takes a hit first.
///
/// The maxima are kept as fractions, so that a multiplier can be taken back exactly, and are read as whole numbers.
class HealthSystem : public Component, public IDamageable {
public:
    /// Seconds after an accepted hit during which others are refused.
    static constexpr float TIME_RECENTLY_ATTACKED = 0.19f;

    static void Describe(Fields<HealthSystem>& fields);

    /// The whole amount of an accepted hit, the shield's share included.
    Event<int> OnDamage;
    /// The amount asked for; 0 when the maximum changed.
    Event<int> OnHeal;
    Event<int> OnShieldAdded;
    /// The share of a hit that the shield took.
    Event<int> OnShieldDamaged;
    Event<HealthSystem&> OnDead;
    Event<bool> OnInvulnerable;
    Event<BasicStatEnum> OnPotionDrink;
    Event<> OnRevive;

    void Start() override;
    void OnDisable() override;

    TeamEnum DamageTeam() const override { return _team; }
    bool Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options = {}) override;
    void Effect(StatsDebuffs debuffStats, const Ref<GunBehaviour>& attacker) override;

    int Health() const { return _health; }
    void SetHealth(int health) { _health = health; }
    int MaxHealth() const { return static_cast<int>(_notRoundMaxHealth); }
    int Shield() const { return _shield; }
    void SetShield(int shield) { _shield = shield; }
    int MaxShield() const { return static_cast<int>(_notRoundMaxShield); }
    /// Strictly below that fraction, 0..1, of the unrounded maximum.
    bool IsLessThanPercentage(float fraction) const;
    bool IsShieldLessThanPercentage(float fraction) const;

    void Heal(int healAmount, HealSource source = HealSource::Other);
    void AddShield(int shieldAmount, HealSource source = HealSource::Other);
    /// Health points a second; the changes add up.
    void IncreaseRegenerationSpeed(float delta);

    const EntityStats* GetEntityStats() const { return _entityStats; }
    /// Takes the record's maxima, and fills up to them.
    void SetEntityStats(const EntityStats* stats);
    /// Health changes along with its maximum; the shield does not.
    void ModifyMaxStat(BasicStatEnum stat, float editValue, bool isMultiplier, bool isIncrease);
    /// `percentage` is 0..100 and more. The current value stays.
    void IncreaseMaxStatPercentage(BasicStatEnum stat, float percentage);
    /// Brings health and shield down to their maxima.
    void CheckMaxHealthShield();

    bool Invulnerable() const { return _invulnerable; }
    void SetInvulnerable(bool invulnerable);
    void ResetRecentlyAttacked() { _recentlyAttacked = false; }

    bool IsDead() const { return _isDead; }
    void SetIsDead(bool dead) { _isDead = dead; }
    /// Dies at once, whatever buff it holds.
    void KillEntity();
    /// `increaseStat` counts the revive in the player's statistics.
    virtual void Revive(bool increaseStat);
    /// Revives at full health and shield.
    virtual void ReviveMax(bool increaseStat);
    /// The buff that is spent in place of the next death, or null.
    void SetReviveBeforeDead(const BuffSO* reviveSO) { _reviveBuffSO = reviveSO; }

    DebuffManager::DebuffObject& GetDebuffObject() { return _debuffObject; }
    void SetCanBeAffectedByDebuffs(bool affected) { _canBeAffectedByDebuffs = affected; }
    /// Grants and takes back immunity to a debuff.
    void AddCounterDebuff(StatsDebuffs debuff);
    void RemoveCounterDebuff(StatsDebuffs debuff);

protected:
    virtual void Dead();
    virtual void ReviveBeforeDead();

    /// False while the last hit is too recent. Otherwise this hit starts the wait.
    bool TakeHitTurn();
    void StopAllDebuffs();

private:
    /// Returns what the shield could not take.
    int DamageShield(int amount);
    Routine IRegenerate();

    TeamEnum _team = TeamEnum::None;
    const EntityStats* _entityStats = nullptr;
    int _health = 0;
    int _shield = 0;
    float _notRoundMaxHealth = 0;
    float _notRoundMaxShield = 0;
    bool _isDead = false;
    bool _invulnerable = false;
    bool _recentlyAttacked = false;
    bool _canBeAffectedByDebuffs = true;
    float _regenerationSpeed = 0;
    RoutineHandle _regeneration;
    const BuffSO* _reviveBuffSO = nullptr;
    DebuffManager::DebuffObject _debuffObject{*this};
};

}  // namespace duskar
