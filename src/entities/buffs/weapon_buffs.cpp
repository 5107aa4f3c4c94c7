/*
 * Passes weapon buffs on to the GunBehaviour of the holder, or of the pet for a damage buff marked
 * so. Granting and taking back are the same call with `active` flipped, and a missing gun makes it
 * do nothing. The gun keeps the resulting state, except for the scale, which is written straight
 * to the weapon's object.
 */
#include "entities/buffs/weapon_buffs.h"

#include "ai/bodies/bot_pet.h"
#include "entities/pet/player_pet.h"
#include "entities/weapons/gun_behaviour.h"
#include "platform/assets/fields.h"

namespace duskar {
namespace {

/// Empty when the player has no pet.
Ref<GunBehaviour> PetGun() {
    // Either step can come up empty: no PlayerPet in the scene, or one that has no pet.
    const Ref<BotPet> pet = PlayerPet::Instance ? PlayerPet::Instance->GetBotPet() : nullptr;
    return pet ? pet->GetGunBehaviour() : nullptr;
}

}  // namespace

void DamageBuffSO::Describe(Fields<DamageBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("damageType", &DamageBuffSO::_damageType);
    fields.Optional("percentageIncreaser", &DamageBuffSO::_percentageIncreaser);
    fields.Optional("buffForPet", &DamageBuffSO::_buffForPet);
}

void DamageBuffSO::Apply(Object& entity, bool active) const {
    // For a pet buff `entity` plays no part. The pet's gun is looked up on each call and not
    // remembered.
    Ref<GunBehaviour> gun = _buffForPet ? PetGun() : entity.GetComponent<GunBehaviour>();
    if (gun) gun->IncreaseDamageMultiplier(_damageType, _percentageIncreaser, active);
}

void ShootSpeedBuffSO::Describe(Fields<ShootSpeedBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("additionalShootSpeed", &ShootSpeedBuffSO::_additionalShootSpeed);
}

void ShootSpeedBuffSO::Apply(Object& entity, bool active) const {
    if (const auto gun = entity.GetComponent<GunBehaviour>())
        gun->IncreaseExtraShootSpeed(_additionalShootSpeed, active);
}

void BulletThroughEnemiesBuffSO::Apply(Object& entity, bool active) const {
    if (const auto gun = entity.GetComponent<GunBehaviour>()) gun->SetBulletCanGoThroughEnemies(active);
}

// Despite the name of the method called, it is also the way to take the collider back, with false.
void MeleeDestroyBulletsBuffSO::Apply(Object& entity, bool active) const {
    if (const auto gun = entity.GetComponent<GunBehaviour>()) gun->AddMeleeWallCollider(active);
}

void ScaleGunBuffSO::Describe(Fields<ScaleGunBuffSO>& fields) {
    BuffSO::Describe(fields);
    fields.Optional("gunScale", &ScaleGunBuffSO::_gunScale);
}

// Works on the current scale instead of setting a fixed one, so several of these can overlap and
// be taken back in any order: with 2, a weapon at 1 goes to 2, and a second such buff takes it to
// 4; removing one gives 2 again. `_gunScale` must not be 0, because taking back divides by it.
void ScaleGunBuffSO::Apply(Object& entity, bool active) const {
    const auto gun = entity.GetComponent<GunBehaviour>();
    if (!gun) return;
    Object& weapon = *gun->GunTransform();
    weapon.SetLocalScale(active ? weapon.LocalScale() * _gunScale : weapon.LocalScale() / _gunScale);
}

void FinalHitBuffSO::Apply(Object& entity, bool active) const {
    if (const auto gun = entity.GetComponent<GunBehaviour>()) gun->SetReviveWithLastHit(active);
}

}  // namespace duskar
