#pragma once

#include "entities/health/health_system.h"

namespace duskar {

/// The lobby's training dummy, which shows every hit and loses nothing.
class DummySystem : public HealthSystem {
public:
    static void Describe(Fields<DummySystem>& fields);

    void Start() override;
    bool Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options = {}) override;

private:
    Ref<Object> _body;
    Vec3 _startScale{1};
};

}  // namespace duskar
