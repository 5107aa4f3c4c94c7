#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Animator;
class GunBehaviour;
class ParticleEffect;
class SpriteRenderer;

/// A pooled rune that its caster moves about the floor, and then sets off as a pillar of fire.
class FireballFloorFollower : public Component {
public:
    static void Describe(Fields<FireballFloorFollower>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    /// Shows the harmless rune.
    void SetFireball(const Ref<GunBehaviour>& owner);
    /// Puts it under whoever stands there.
    void SetWarningPosition(Vec2 position);
    void InvokeExplosion();
    /// Lets the fire die down, and then returns to the pool.
    void Release();

private:
    Routine IDieDown();

    Ref<Object> _warningObject;
    Ref<SpriteRenderer> _attackObject;
    Ref<Collider> _collider;
    Ref<ParticleEffect> _fireParticles;
    Ref<Animator> _attackObjectAnim;

    Ref<GunBehaviour> _gunOwner;
    bool _madeDamage = false;
    RoutineHandle _dyingDown;
};

}  // namespace duskar
