/*
 * Turns a touch of the swing's hit box into a hit: a damageable target of another team takes the
 * damage, push and debuffs that the holder's `GunBehaviour` supplies.
 */
#include "entities/weapons/melee_attack.h"

#include "entities/entity.h"
#include "entities/hazards/drop_bullet.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/melee_weapon_so.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"

namespace duskar {

void MeleeAttack::Describe(Fields<MeleeAttack>& fields) { fields.Optional("teamAttack", &MeleeAttack::_teamAttack); }

void MeleeAttack::OnCreate() {
    _gunBehaviour = GetObject().GetComponentInParent<GunBehaviour>();
    if (_teamAttack == TeamEnum::None) _teamAttack = _gunBehaviour->GetComponent<Entity>()->EntityTeam();
}

void MeleeAttack::OnTriggerEnter(Collider& other) {
    if (const Ref<DropBullet> drop = other.GetComponent<DropBullet>()) drop->DeactiveBullets();

    const Ref<IDamageable> target = other.GetComponent<IDamageable>();
    // A target without a team is spared, as is one that shares a team with `_teamAttack`.
    if (!target || target->DamageTeam() == TeamEnum::None || HasAny(target->DamageTeam(), _teamAttack)) return;
    target->Damage(_gunBehaviour->MeleeDamage(), _gunBehaviour);

    const Ref<Entity> entity = other.GetComponent<Entity>();
    if (!entity) return;
    // The damage comes first and may have left the entity inactive, in which case it is not
    // pushed.
    if (entity->IsActive()) entity->PushEntity(_gunBehaviour->MeleeWeaponData());
    if (const WeaponObjectPtr& weapon = _gunBehaviour->GetWeaponObject()) {
        target->Effect(weapon->GetRarityChanges().statsDebuffs, _gunBehaviour);
    }
}

}  // namespace duskar
