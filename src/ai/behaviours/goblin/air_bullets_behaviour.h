#pragma once

#include "ai/entity_behaviour.h"
#include "platform/render/sprite.h"

namespace duskar {

class DistanceWeaponSO;

/// Eight shots into the sky, which come down round the player. What has gone up falls whatever happens to the boss.
class AirBulletsBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IBarrage();
    void ShootIntoTheAir();
    void ShowAirBullet();

    const DistanceWeaponSO* _distanceWeaponSO = nullptr;
    SpriteSetPtr _dustAsset;
};

}  // namespace duskar
