#pragma once

#include "entities/health/damageable.h"
#include "platform/animation/animator.h"

namespace duskar {

/// The hit box of a swing. The swing's animation switches its collider on, and it strikes whatever it then touches.
class MeleeAttack : public Component {
public:
    static void Describe(Fields<MeleeAttack>& fields);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    /// Recorded only: whether a swing parries is for the hit box's `DestroyBullets` to say.
    void SetCanDestroyBullets(bool canDestroyBullets) { _canDestroyBullets = canDestroyBullets; }

private:
    /// `None` stands for the holder's team.
    TeamEnum _teamAttack = TeamEnum::None;
    Ref<GunBehaviour> _gunBehaviour;
    bool _canDestroyBullets = false;
};

/// Tells whether the swing state that lists it is playing.
class BasicMeleeBehaviour : public StateHook {
public:
    void OnStateEnter(Animator&) override { _isRunning = true; }
    void OnStateExit(Animator&) override { _isRunning = false; }

    bool IsRunning() const { return _isRunning; }

private:
    bool _isRunning = false;
};

}  // namespace duskar
