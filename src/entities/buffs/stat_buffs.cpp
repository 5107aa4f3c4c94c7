/*
 * Turns buff records into changes on the holder's components. The records hold settings alone:
 * Apply is const, so what a buff does is kept by the health, mana, body or coins component that it
 * calls. The same Apply serves both ways, with `active` true to grant and false to take back. A
 * component that is not there turns the call into nothing, so a record can be put on an object
 * that lacks the part it works on.
 */
#include "entities/buffs/stat_buffs.h"

#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/player/player_mana_system.h"
#include "platform/assets/fields.h"
#include "progression/record/coins_manager.h"

namespace duskar {

// Hands the fields to BuffSO first, so that a record has the common ones as well as its own; the
// other Describe methods here do likewise.
void MaxStatBuffSO::Describe(Fields<MaxStatBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("basicStatEnum", &MaxStatBuffSO::_basicStatEnum);
    fields.Optional("isMultiplier", &MaxStatBuffSO::_isMultiplier);
    fields.Optional("editValue", &MaxStatBuffSO::_editValue);
}

// Energy is kept by the mana system and the other stats by the health system. Energy on a holder
// without mana changes nothing: the branch is chosen by the stat, so the call does not go on to
// health.
void MaxStatBuffSO::Apply(Object& entity, bool active) const {
    if (_basicStatEnum == BasicStatEnum::Energy) {
        if (const auto mana = entity.GetComponent<PlayerManaSystem>())
            mana->ModifyMaxMana(_editValue, _isMultiplier, active);
    } else if (const auto health = entity.GetComponent<HealthSystem>()) {
        health->ModifyMaxStat(_basicStatEnum, _editValue, _isMultiplier, active);
    }
}

void RegenerationBuffSO::Describe(Fields<RegenerationBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("regenerationSpeed", &RegenerationBuffSO::_regenerationSpeed);
}

// Taking back passes the negated speed: by default 0.25 to grant and -0.25 to undo.
void RegenerationBuffSO::Apply(Object& entity, bool active) const {
    if (const auto health = entity.GetComponent<HealthSystem>()) {
        health->IncreaseRegenerationSpeed(active ? _regenerationSpeed : -_regenerationSpeed);
    }
}

void GenerateHealthManaBuffSO::Describe(Fields<GenerateHealthManaBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("healthManaRecoverPercentage", &GenerateHealthManaBuffSO::_healthManaRecoverPercentage);
    fields.Optional("manaToRecover", &GenerateHealthManaBuffSO::_manaToRecover);
}

// The threshold and the price are passed when taking back too, with `active` telling the two calls
// apart.
void GenerateHealthManaBuffSO::Apply(Object& entity, bool active) const {
    if (const auto mana = entity.GetComponent<PlayerManaSystem>()) {
        mana->RecoverHealthWithMana(active, _healthManaRecoverPercentage, _manaToRecover);
    }
}

void ShieldManaDamageSO::Describe(Fields<ShieldManaDamageSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("manaDamageMultiplier", &ShieldManaDamageSO::_manaDamageMultiplier);
}

void ShieldManaDamageSO::Apply(Object& entity, bool active) const {
    const auto health = entity.GetComponent<HealthSystem>();
    const auto mana = entity.GetComponent<PlayerManaSystem>();
    // Both are checked before either is touched, so a holder with only one of them is left
    // unchanged.
    if (!health || !mana) return;
    if (active) {
        // Set before subscribing, so that the first hit on the shield is already converted at this
        // rate.
        mana->SetManaAddMultiplier(_manaDamageMultiplier);
        health->OnShieldDamaged.Subscribe(mana.Get(), &PlayerManaSystem::AddManaWithMultiplier);
    } else {
        // Must name the same receiver and method as the subscription above, or the mana system
        // would go on gaining from shield hits.
        health->OnShieldDamaged.Unsubscribe(mana.Get(), &PlayerManaSystem::AddManaWithMultiplier);
    }
}

// What is passed is a pointer to this record, and nullptr to clear it.
void ReviveBuffSO::Apply(Object& entity, bool active) const {
    if (const auto health = entity.GetComponent<HealthSystem>()) health->SetReviveBeforeDead(active ? this : nullptr);
}

void AntidebuffBuff::Describe(Fields<AntidebuffBuff>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("debuffToCounter", &AntidebuffBuff::_debuffToCounter);
}

void AntidebuffBuff::Apply(Object& entity, bool active) const {
    const auto health = entity.GetComponent<HealthSystem>();
    if (!health) return;
    if (active) {
        health->AddCounterDebuff(_debuffToCounter);
    } else {
        health->RemoveCounterDebuff(_debuffToCounter);
    }
}

void SpeedMovBuffSO::Describe(Fields<SpeedMovBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("additional", &SpeedMovBuffSO::_additional);
}

// Entity recomputes its current speed within this call, so the change is felt at once.
void SpeedMovBuffSO::Apply(Object& entity, bool active) const {
    if (const auto body = entity.GetComponent<Entity>()) body->IncreaseVelocityAdditional(_additional, active);
}

void CoinsBuffSO::Describe(Fields<CoinsBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("multiplier", &CoinsBuffSO::_multiplier);
}

// The holder is ignored, since the multiplier belongs to the one CoinsManager. Without a manager
// nothing happens.
void CoinsBuffSO::Apply(Object& /*entity*/, bool active) const {
    if (CoinsManager::Instance) CoinsManager::Instance->IncreaseMultiplier(_multiplier, active);
}

}  // namespace duskar
