/*
 * Binds the data fields of a swung weapon to its members, after those that all weapons share.
 */
#include "entities/weapons/melee_weapon_so.h"

#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void MeleeWeaponSO::Describe(Fields<MeleeWeaponSO>& fields) {
    WeaponBaseSO::Describe(fields);
    fields.Optional("animWeapon", &MeleeWeaponSO::animWeapon);
    // A record that keeps the default offset and size has a reach of 0.64 + 0.52 / 2 = 0.9.
    fields.Optional("colliderOffset", &MeleeWeaponSO::colliderOffset);
    fields.Optional("colliderSize", &MeleeWeaponSO::colliderSize);
    fields.Optional("showSlashEffect", &MeleeWeaponSO::showSlashEffect);
    fields.Optional("slashSprites", &MeleeWeaponSO::slashSprites);
    fields.Optional("invertSlashEffect", &MeleeWeaponSO::invertSlashEffect);
    fields.Optional("slashEffectOffSet", &MeleeWeaponSO::slashEffectOffSet);
    fields.Optional("slashEffectScale", &MeleeWeaponSO::slashEffectScale);
    fields.Optional("slashSfx", &MeleeWeaponSO::slashSfx);
}

}  // namespace duskar
