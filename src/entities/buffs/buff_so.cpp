/*
 * Names the asset fields that a buff and a list of buffs are loaded from; all of them are
 * required.
 */
#include "entities/buffs/buff_so.h"

#include "platform/assets/fields.h"

namespace duskar {

void BuffSO::Describe(Fields<BuffSO>& fields) {
    fields.Required("buffName", &BuffSO::_buffName);
    fields.Required("buffDescription", &BuffSO::_buffDescription);
    fields.Required("buffSprite", &BuffSO::_buffSprite);
}

void AllowedBuffsSO::Describe(Fields<AllowedBuffsSO>& fields) { fields.Required("buffs", &AllowedBuffsSO::buffs); }

}  // namespace duskar
