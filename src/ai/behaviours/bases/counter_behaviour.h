#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

class MeleeWeaponSO;

/// Answers a hit from close by with a swing. The AI never picks it, and it does nothing while it is disabled. On its
/// own it has no weapon: a subclass or another of the entity's attacks gives it one.
class CounterBehaviour : public EntityBehaviour {
public:
    void Start() override;
    void TriggerBehaviour() override {}

    float MeleeMaxDistance() const { return _meleeMaxDistance; }
    void SetMeleeMaxDistance(float distance) { _meleeMaxDistance = distance; }
    float DelayToAttack() const { return _delayToAttack; }
    void SetDelayToAttack(float seconds) { _delayToAttack = seconds; }
    const MeleeWeaponSO* MeleeToUse() const { return _meleeToUse; }
    void SetMeleeToUse(const MeleeWeaponSO* weapon) { _meleeToUse = weapon; }

protected:
    void GameManager_OnGameLogicRestart() override;

    virtual void OnDamage(int amount);
    virtual bool CheckCanAttack();
    /// Aims, and schedules the answer.
    virtual void OnAttack();
    virtual void DoMeleeShot();

    /// An answer is on its way, and further hits go unanswered.
    bool _isWaitingForMelee = false;
    Ref<Object> _playerTransform;

private:
    void AnswerUnlessCalledOff();

    const MeleeWeaponSO* _meleeToUse = nullptr;
    float _meleeMaxDistance = 3.5f;
    float _delayToAttack = 0.25f;
};

}  // namespace duskar
