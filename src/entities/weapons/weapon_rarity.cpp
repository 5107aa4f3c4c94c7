#include "entities/weapons/weapon_rarity.h"

#include "framework/utils/colors.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void WeaponRarity::Describe(Fields<WeaponRarity>& fields) {
    fields.Optional("weaponRarityType", &WeaponRarity::_weaponRarityType);
}

void WeaponRarity::OnCreate() { _spriteRenderer = GetComponent<SpriteRenderer>(); }

void WeaponRarity::SetRarity(WeaponRarityType rarity) {
    _weaponRarityType = rarity;
    UpdateVisual();
}

void WeaponRarity::UpdateVisual() {
    // Before its object has first been active there is no renderer yet, and `Start` catches up.
    if (_spriteRenderer) _spriteRenderer->EditMaterial().outlineColor = UtilsClass::RarityColor(_weaponRarityType);
}

}  // namespace duskar
