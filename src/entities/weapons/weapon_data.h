#pragma once

#include "entities/weapons/weapon_base_so.h"

namespace duskar {

class ThrowingWeaponSO;

/// The state of one copy of a weapon.
class WeaponData {
public:
    virtual ~WeaponData() = default;

    /// The game time from which the wait for the next shot counts.
    double FireRateStartTime() const { return _fireRateStartTimer; }
    void SetFireRateStartTime(double time) { _fireRateStartTimer = time; }
    bool FireRateInitiated() const { return _fireRateStartTimer != NEVER_FIRED; }

    RarityChanges rarityChanges;

private:
    static constexpr double NEVER_FIRED = -1;

    double _fireRateStartTimer = NEVER_FIRED;
};

/// The state of a thrown weapon: it also counts the throws left of a stack.
class ThrowingWeaponData : public WeaponData {
public:
    explicit ThrowingWeaponData(const ThrowingWeaponSO& weapon);

    int RemainingUses() const { return _remainingUses; }
    bool CanThrow() const { return _remainingUses > 0; }
    void RemoveUse() { _remainingUses = std::max(_remainingUses - 1, 0); }
    void AddUse() { ++_remainingUses; }
    void SetAccumulate(int uses) { _remainingUses = uses; }

private:
    int _remainingUses;
};

}  // namespace duskar
