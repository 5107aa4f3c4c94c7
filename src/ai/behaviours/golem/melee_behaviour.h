#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

class MeleeWeaponSO;

/// A plain strike with the kind's own melee weapon, after a short wind-up that the animator shows. Another attack may
/// call it outside the AI, and may shorten the wind-up.
class MeleeBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void Start() override;
    void TriggerBehaviour() override;

    float MeleePreparationTime() const { return _meleePreparationTime; }
    void SetMeleePreparationTime(float seconds) { _meleePreparationTime = seconds; }

private:
    Routine IStrike();

    const MeleeWeaponSO* _meleeToUse = nullptr;
    float _meleePreparationTime = 0.42f;
};

}  // namespace duskar
