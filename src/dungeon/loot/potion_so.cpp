/*
 * Names the fields that potion records and potion lists are read from; only useWhenNear may be
 * left out, and then stays false.
 */
#include "dungeon/loot/potion_so.h"

#include "platform/assets/fields.h"

namespace duskar {

void PotionSO::Describe(Fields<PotionSO>& fields) {
    fields.Required("potionSprite", &PotionSO::_potionSprite);
    fields.Required("potionType", &PotionSO::_potionType);
    fields.Required("potionAmount", &PotionSO::_potionAmount);
    fields.Optional("useWhenNear", &PotionSO::_useWhenNear);
}

void PotionListSO::Describe(Fields<PotionListSO>& fields) { fields.Required("potionList", &PotionListSO::_potionList); }

}  // namespace duskar
