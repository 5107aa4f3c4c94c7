#pragma once

#include "entities/weapons/gun_behaviour.h"

namespace duskar {

/// The hand of an enemy, a boss or the pet. It tells the AI from how far its weapon can attack.
class BotGunBehaviour : public GunBehaviour {
public:
    using GunBehaviour::EquipWeapon;
    void EquipWeapon(const WeaponBaseSO* weaponStats, bool refreshData) override;
    void SetDir(Vec2 direction) override;
    bool OnThrowingShootBack(const WeaponObjectPtr& weapon, bool forceActiveSlot) override;

    /// The weapon changes sides with the aim.
    bool MirrorGunPosition() const { return _mirrorGunPosition; }
    void SetMirrorGunPosition(bool mirror) { _mirrorGunPosition = mirror; }
    /// Where its pivot is while it aims right.
    Vec3 StartGunLocalPos() const { return _startGunLocalPos; }
    void SetStartGunLocalPos(Vec3 position) { _startGunLocalPos = position; }

private:
    bool _mirrorGunPosition = false;
    Vec3 _startGunLocalPos{0};
};

}  // namespace duskar
