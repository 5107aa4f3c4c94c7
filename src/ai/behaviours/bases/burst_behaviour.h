#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

class DistanceWeaponSO;

/// Rings of projectiles, each after a wind-up, from a boss that stays where it is.
class BurstBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

    /// Seconds from one ring to the wind-up of the next.
    virtual float TimeBtwnAttacks() const { return 0.5f; }
    virtual int MaxAttacks() const { return 1; }

    virtual Routine IBulletsBurst();
    virtual void OnTriggerBehaviour() {}
    /// Each wind-up begins.
    virtual void OnBeforeBurst() {}
    /// Each ring is about to leave.
    virtual void OnDoingBurst() {}
    /// Once, after the last ring.
    virtual void OnAfterBurst() {}
    /// Takes up the weapon and fires it all round. The record keeps the full spread.
    virtual void RoundShoot(DistanceWeaponSO* weapon);

    /// Set by the subclass.
    DistanceWeaponSO* _distanceWeaponSO = nullptr;
};

}  // namespace duskar
