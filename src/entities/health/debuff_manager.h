#pragma once

#include <deque>
#include <map>
#include <set>

#include "entities/health/damageable.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class HealthSystem;
enum class PoolObject;

/// Runs every debuff of the scene: acid slows, fire burns, poison wears down without killing, paralysis freezes.
/// Each tints its target while it lasts. An operation acts on the target that was named just before it:
///
///     DebuffManager::SetDebuffObject(slots).SetAttackerEffect(attacker).StartEffect(StatsDebuffs::Fire);
class DebuffManager : public Component {
public:
    /// One target's running debuffs and immunities.
    class DebuffObject {
    public:
        explicit DebuffObject(HealthSystem& healthSys) : _healthSys(healthSys) {}

        HealthSystem& HealthSys() const { return _healthSys; }
        const std::set<StatsDebuffs>& NotAffectedDebuffs() const { return _notAffectedDebuffs; }
        bool IsRunning(StatsDebuffs debuff) const { return _running.contains(debuff); }
        bool IsAnyRunning() const { return !_running.empty(); }

    private:
        friend class DebuffManager;

        HealthSystem& _healthSys;
        std::map<StatsDebuffs, RoutineHandle> _running;
        std::set<StatsDebuffs> _notAffectedDebuffs;
        float _speedBeforeAcid = 0;
    };

    static inline Ref<DebuffManager> Instance;

    static void Describe(Fields<DebuffManager>& fields);

    void OnCreate() override { Instance = this; }

    static DebuffManager& SetDebuffObject(DebuffObject& debuffObject);
    DebuffManager& SetAttackerEffect(const Ref<GunBehaviour>& attacker);

    /// One that is already running starts over.
    void StartEffect(StatsDebuffs debuff);
    void StopEffect(StatsDebuffs debuff);
    /// Whitens the target at once, and again a moment later.
    void StopAllDebuffs();
    void AddCounterDebuff(StatsDebuffs debuff);
    void RemoveCounterDebuff(StatsDebuffs debuff);
    void ResetColor();

    void ShowDebuffIMP(const SpriteSetPtr& effectSprite, bool hasLight, Vec2 position, Color lightPrimary,
                       Color lightSecondary);
    Ref<Object> ShowDebuffIMP(Vec2 position, PoolObject poolObject);

private:
    Routine IDebuff(StatsDebuffs debuff, Ref<HealthSystem> target, Ref<GunBehaviour> attacker);
    Routine IAcid(Ref<HealthSystem> target);
    Routine IFire(Ref<HealthSystem> target, Ref<GunBehaviour> attacker);
    Routine IPoison(Ref<HealthSystem> target, Ref<GunBehaviour> attacker);
    Routine IParalysis(Ref<HealthSystem> target);
    /// One tick of fire or poison. False when that was the end of the target, and with it of the debuff.
    static bool Hurt(HealthSystem& target, StatsDebuffs debuff, int damage, const Ref<GunBehaviour>& attacker);
    /// Ends a debuff and undoes what it did.
    void Stop(HealthSystem& target, StatsDebuffs debuff);
    /// Puts back the tint of a running acid or paralysis. False when neither runs.
    bool CheckKeepColor(HealthSystem& target) const;
    /// The later reset of `StopAllDebuffs`, for the target that it stopped rather than whichever is current by then.
    void ResetStoppedColor();

    SpriteSetPtr _paralysisAsset;
    SpriteSetPtr _poisonAsset;
    Color _fireColor{1, 0.41f, 0.41f, 1};
    Color _poisonColor{0.41f, 0.73f, 0.41f, 1};
    Color _acidColor{0.86f, 0.73f, 0.2f, 1};
    Color _paralysisColor{0.88f, 0.76f, 0.06f, 1};

    Ref<HealthSystem> _target;
    Ref<GunBehaviour> _attacker;
    /// The targets of `StopAllDebuffs` whose later reset is yet to come, the earliest first.
    std::deque<Ref<HealthSystem>> _stoppedTargets;
};

}  // namespace duskar
