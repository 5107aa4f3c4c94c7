#pragma once

#include "entities/health/damageable.h"
#include "platform/scene/component.h"

namespace duskar {

/// What shots and beams end on: it can be hit, and never takes the hit.
class Wall : public Component, public IDamageable {
public:
    void Start() override { GetObject().SetLayer(Layer::Named("Obstacle")); }

    TeamEnum DamageTeam() const override { return TeamEnum::None; }
    bool Damage(int, const Ref<GunBehaviour>&, HitOptions = {}) override { return false; }
    void Effect(StatsDebuffs, const Ref<GunBehaviour>&) override {}
};

}  // namespace duskar
