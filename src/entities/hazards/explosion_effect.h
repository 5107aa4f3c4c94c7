#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class GunBehaviour;
class HealthSystem;

/// A pooled round blast that hurts and throws back everyone in it, of whatever side, except its owner. Its animation
/// releases it.
///
///     ExplosionEffect::Spawn(position).SetHealthSystem(owner).SetDamage(10).SetRadius(1);
class ExplosionEffect : public Component {
public:
    static void Describe(Fields<ExplosionEffect>& fields);
    /// Takes one from the scene's pool.
    static ExplosionEffect& Spawn(Vec2 position);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    /// The owner, who is spared and is credited with the kills.
    ExplosionEffect& SetHealthSystem(const Ref<HealthSystem>& owner);
    ExplosionEffect& SetDamage(int damage);
    ExplosionEffect& SetRadius(float radius);
    void Release();

private:
    static constexpr int DEFAULT_DAMAGE = 20;

    void Hit(HealthSystem& victim) const;

    /// Drawn one unit in radius.
    Ref<Object> _picture;
    std::vector<const AudioClip*> _sounds;

    int _explosionDamage = DEFAULT_DAMAGE;
    Ref<HealthSystem> _healthSystem;
    Ref<GunBehaviour> _gunOwner;
    std::vector<Ref<HealthSystem>> _damageableEntities;
};

}  // namespace duskar
