/*
 * Binds the weapon lists to their data. The lists themselves may be left out and stay empty, but a
 * weighted entry must give both its weapon and its weight.
 */
#include "entities/weapons/weapon_list.h"

#include "entities/weapons/weapon_base_so.h"
#include "platform/assets/fields.h"

namespace duskar {

void WeaponList::Describe(Fields<WeaponList>& fields) { fields.Optional("weapons", &WeaponList::_weapons); }

void WeaponBaseWeight::Describe(Fields<WeaponBaseWeight>& fields) {
    fields.Required("weaponBaseSO", &WeaponBaseWeight::weaponBaseSO);
    fields.Required("chances", &WeaponBaseWeight::chances);
}

void WeaponWeightsList::Describe(Fields<WeaponWeightsList>& fields) {
    fields.Optional("weaponBaseWeightList", &WeaponWeightsList::weaponBaseWeightList);
}

}  // namespace duskar
