#pragma once

#include "entities/health/health_system.h"

namespace duskar {

/// The health of a crate, a jar or the like. It wobbles when hit, takes no debuffs, and is destroyed when it runs out.
class DestroyableObject : public HealthSystem {
public:
    static void Describe(Fields<DestroyableObject>& fields);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A decoration shows no numbers.
    bool Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options = {}) override;
    void Effect(StatsDebuffs /*debuffStats*/, const Ref<GunBehaviour>& /*attacker*/) override {}

private:
    bool IsDecoration() const { return DamageTeam() == TeamEnum::Decoration; }
    void Wobble();
    void Break();

    /// What the navigation mesh knows the prop by.
    Ref<Object> _navSource;
    Vec2 _originalPosition{0};
    Vec3 _originalScale{1};
    /// A wobble is playing.
    bool _isRunning = false;
};

}  // namespace duskar
