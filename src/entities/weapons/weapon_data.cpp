/*
 * Gives a new copy its starting throws, which are 0 unless the weapon stacks.
 */
#include "entities/weapons/weapon_data.h"

#include "entities/weapons/throwing_weapon_so.h"

namespace duskar {

ThrowingWeaponData::ThrowingWeaponData(const ThrowingWeaponSO& weapon)
    : _remainingUses(weapon.canAccumulate ? weapon.startAccumulations : 0) {}

}  // namespace duskar
