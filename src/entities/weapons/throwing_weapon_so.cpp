/*
 * Binds a throwing weapon's fields to its data and gives its copies a state that counts throws.
 */
#include "entities/weapons/throwing_weapon_so.h"

#include "entities/weapons/weapon_data.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void ThrowingWeaponSO::Describe(Fields<ThrowingWeaponSO>& fields) {
    // Binds the fields shared by all weapons, which the lines below do not repeat.
    WeaponBaseSO::Describe(fields);
    fields.Optional("throwSpeed", &ThrowingWeaponSO::throwSpeed);
    fields.Optional("acceleration", &ThrowingWeaponSO::acceleration);
    fields.Optional("canAccumulate", &ThrowingWeaponSO::canAccumulate);
    fields.Optional("startAccumulations", &ThrowingWeaponSO::startAccumulations);
    fields.Optional("spriteProjectileLibraryAsset", &ThrowingWeaponSO::spriteProjectileLibraryAsset);
    fields.Optional("throwAudio", &ThrowingWeaponSO::throwAudio);
}

// Called through the base record when a `WeaponObject` makes its data, so the copy gets a throw
// counter without knowing its weapon's kind.
std::unique_ptr<WeaponData> ThrowingWeaponSO::NewWeaponData() const {
    return std::make_unique<ThrowingWeaponData>(*this);
}

}  // namespace duskar
