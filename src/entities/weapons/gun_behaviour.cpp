// The weapon in the hand, the aim, and what buffs and kills do. The attacks are in gun_behaviour_attacks.cpp.

#include "entities/weapons/gun_behaviour.h"

#include "dungeon/pickups/interactable_weapon.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/weapons/destroy_bullets.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/utils_class.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/windows/revive_manager.h"

namespace duskar {
namespace {

/// The share of an animation after which it counts as played.
constexpr float ANIMATION_END = 0.92f;
constexpr Vec2 DROP_OFFSET{0, -0.5f};

}  // namespace

void GunBehaviour::Describe(Fields<GunBehaviour>& fields) {
    fields.Optional("weaponRenderer", &GunBehaviour::_weaponRenderer);
    fields.Optional("animator", &GunBehaviour::_animator);
    fields.Optional("gunTransform", &GunBehaviour::_gunTransform);
    fields.Optional("gunTip", &GunBehaviour::_gunTip);
    fields.Optional("meleeObject", &GunBehaviour::_meleeObject);
    fields.Optional("slashEffect", &GunBehaviour::_slashEffect);
    fields.Optional("rotationSpeed", &GunBehaviour::_rotationSpeed);
}

void GunBehaviour::OnCreate() {
    _entity = GetComponent<Entity>();
    FindRig();
}

// Looks up just the parts that are still empty, so those assigned beforehand stay. The gun's
// transform has to come first, because the others are found on it or beneath it.
void GunBehaviour::FindRig() {
    if (!_gunTransform) _gunTransform = GetObject().Find("Gun");
    if (!_animator) _animator = _gunTransform->GetComponent<Animator>();
    if (!_weaponRenderer) _weaponRenderer = _gunTransform->Find("Arm/Weapon")->GetComponent<SpriteRenderer>();
    if (!_gunTip) _gunTip = _gunTransform->Find("Tip");
    if (!_meleeObject) _meleeObject = _gunTransform->Find("Hitbox");
    if (!_slashEffect) _slashEffect = _gunTransform->Find("Slash")->GetComponent<SpriteRenderer>();
}

void GunBehaviour::Update() {
    // While control is off, the weapon keeps its angle, though SetDir still records the aim for
    // later.
    if (!_hasControlToRotateWeapon) return;
    const float angle = _gunTransform->Rotation();
    const float turn = DeltaAngle(angle, AngleOf(_lastDir));
    // Turns the shorter way round and folds the result back into a half turn either side of 0.
    // From 170 towards -170 the turn is +20, not -340; three quarters of the way is 185, which is
    // stored as -175.
    _gunTransform->SetRotation(DeltaAngle(0, Lerp(angle, angle + turn, Time::Delta() * _rotationSpeed)));
}

void GunBehaviour::OnDisable() {
    if (_slashEffect) _slashEffect->GetObject().SetActive(false);
    // A delayed call outlives its object's deactivation, and the volley would come from where an enemy has died.
    CancelInvoke(&GunBehaviour::DistanceShootDelay);
    // No volley is pending once the call is cancelled, so the flag must not last into the next
    // activation.
    _delayedDistanceShoot = false;
}

// The weapon

float GunBehaviour::GunFireRate() const { return HasWeapon() ? _weaponObject->Stats()->fireRate : 0; }

void GunBehaviour::EquipWeapon(WeaponObjectPtr weapon) {
    // Stored before the other overload runs, which then fills in this object instead of making a
    // new one. That overload is virtual, so a subclass takes part in this path too.
    _weaponObject = std::move(weapon);
    EquipWeapon(_weaponObject ? _weaponObject->Stats() : nullptr, false);
}

void GunBehaviour::EquipWeapon(const WeaponBaseSO* weaponStats, bool refreshData) {
    _meleeCor.Stop();
    // The old weapon's series of shots ends now. Left pending, the reset would strike in the
    // middle of the new weapon's series.
    CancelInvoke(&GunBehaviour::ResetTimesShooted);
    ResetTimesShooted();
    // No stats means an empty hand, and nothing is left on the ground.
    if (!weaponStats) return DropWeapon(false);

    // A weapon object already in hand is kept and given the new stats, so whoever else shares it
    // sees the change.
    if (_weaponObject) {
        _weaponObject->SetWeaponStats(weaponStats);
        _weaponObject->RefreshData(refreshData);
    } else {
        _weaponObject = std::make_shared<WeaponObject>(weaponStats);
    }
    // Done for reused and new objects alike, once their stats are in place.
    _weaponObject->SetStatsRarity();
    ShowWeapon(weaponStats);
    SetMeleeCollider(weaponStats, false);
}

void GunBehaviour::EquipWeapon(const WeaponList* weapons) {
    if (!weapons) return DropWeapon(false);
    EquipWeapon(weapons->GetItemList());
}

void GunBehaviour::EquipWeapon(const std::vector<const WeaponBaseSO*>& weapons) {
    // Choosing at random needs at least one entry, so an empty list empties the hand instead.
    if (weapons.empty()) return DropWeapon(false);
    EquipWeapon(UtilsClass::PickRandom(weapons), false);
}

void GunBehaviour::DropWeapon(bool leaveOnTheGround) {
    // The pickup receives the very object that was held, with its state, so this must happen
    // before the member is cleared.
    if (leaveOnTheGround && HasWeapon()) {
        PoolManager::Instance->GetPooledObject<InteractableWeapon>(PoolObject::SelectableWeapon)
            ->SetSelectableWeaponParams(_weaponObject, Position() + DROP_OFFSET, false);
    }
    _weaponObject = nullptr;
    _hasMeleeWeapon = false;
    ShowWeapon(nullptr);
}

void GunBehaviour::ShowWeapon(const WeaponBaseSO* weapon) {
    _weaponRenderer->SetSpriteSet(weapon ? weapon->spriteLibraryAsset : nullptr);
    _weaponRenderer->SetSprite(weapon ? weapon->weaponSprite : nullptr);
    // EquipWeapon and DropWeapon change `_weaponObject` before they call ShowWeapon, so the weight
    // is set with the new state in place.
    _entity->SetEntityWeight();
}

// Any weapon that is not a melee one, or none, puts the box back to its default place and size.
void GunBehaviour::SetMeleeCollider(const WeaponBaseSO* weapon, bool flipY) {
    const auto* melee = dynamic_cast<const MeleeWeaponSO*>(weapon);
    _hasMeleeWeapon = melee != nullptr;
    BoxCollider& box = *MeleeCollider();
    // Unflipped, the sign of y is reversed: an offset of (0.5, 0.2) is set as (0.5, -0.2), and
    // with `flipY` as it stands.
    box.SetOffset(melee ? melee->colliderOffset * Vec2(1, flipY ? 1 : -1) : MeleeWeaponSO::DEFAULT_COLLIDER_OFFSET);
    box.SetSize(melee ? melee->colliderSize : MeleeWeaponSO::DEFAULT_COLLIDER_SIZE);
}

// The rig

void GunBehaviour::SetDir(Vec2 direction) {
    // A zero direction has no angle, so the weapon holds its last aim when the input is released.
    if (!IsZero(direction)) _lastDir = direction;
}

// A clip of 0.5 s counts as finished from 0.46 s on.
bool GunBehaviour::AnimatorHasFinished() const { return _animator->NormalizedTime() >= ANIMATION_END; }

Ref<BoxCollider> GunBehaviour::MeleeCollider() const { return _meleeObject->GetComponent<BoxCollider>(); }

// Multiplies axis by axis, so a gun scaled by 1.5 on a holder scaled by 2 gives bullets a scale of
// 3.
Vec3 GunBehaviour::BulletScale() const { return _gunTransform->LocalScale() * GetObject().LocalScale(); }

void GunBehaviour::ToggleWeaponVisibility(bool visible) { _weaponRenderer->SetEnabled(visible); }

void GunBehaviour::ShowRarityOutline(bool show) { _weaponRenderer->EditMaterial().outline = show; }

void GunBehaviour::UpdateRarityOutline() {
    if (!_weaponRenderer || !_weaponObject) return;
    _weaponRenderer->EditMaterial().outlineColor = UtilsClass::RarityColor(_weaponObject->GetWeaponRarityType());
}

// Blanks the picture alone. Unlike DropWeapon, it leaves `_weaponObject` and the entity's weight
// as they are.
void GunBehaviour::CleanGunSprite() {
    _weaponRenderer->SetSpriteSet(nullptr);
    _weaponRenderer->SetSprite(nullptr);
}

// Buffs

void GunBehaviour::IncreaseDamageMultiplier(AttackType attackType, float multiplier, bool increase) {
    // Attack types other than melee all share the general multiplier. The reference lets the next
    // line update whichever was chosen.
    float& stat = attackType == AttackType::Melee ? _meleeDamageMultiplier : _damageMultiplier;
    stat = UtilsClass::IncreaseAdditional(stat, multiplier, increase);
}

void GunBehaviour::IncreaseExtraShootSpeed(float additional, bool increase) {
    _extraShootSpeed = UtilsClass::IncreaseAdditional(_extraShootSpeed, additional, increase);
}

void GunBehaviour::AddMeleeWallCollider(bool parries) {
    const Ref<DestroyBullets> parry = _meleeObject->GetComponent<DestroyBullets>();
    // A hit box without the parry component is left alone.
    if (parry) parries ? parry->Activate() : parry->Deactivate();
}

// Kills

void GunBehaviour::KilledAnEntity(Object& victim) {
    // Both achievements advance for any victim, even one that CountKill passes over.
    AchievementManager::Instance->UnlockAchievement("KILL_ENEMY_ONE_HUNDRED", 1);
    AchievementManager::Instance->UnlockAchievement("KILL_ENEMY_ONE_THOUSAND", 1);
    CountKill(victim);
    // The holder can be dead by the time a kill of his is reported, and with this buff that kill
    // brings him back.
    if (_reviveWithLastHit && _entity->GetHealthSystem()->IsDead()) ReviveByKill();
}

void GunBehaviour::CountKill(Object& victim) const {
    const Ref<EntityProfile> profile = victim.GetComponent<EntityProfile>();
    if (!profile) return;
    const bool isBoss = profile->GetEntityType() == EntityType::Boss;
    // Victims that are neither enemies nor bosses leave the statistics untouched.
    if (!isBoss && profile->GetEntityType() != EntityType::Enemy) return;

    StatisticsManager& statistics = *StatisticsManager::Instance;
    statistics.IncreaseStatisticValue(StatisticGroupType::General, isBoss ? "Bosses_Killed" : "Enemies_Killed", 1);
    // Without a profile asset the kill still counts in the general total, but in no group.
    if (const EntityProfileSO* kind = profile->GetEntityProfileSO()) {
        const StatisticGroupType group = isBoss ? StatisticGroupType::Bosses : StatisticGroupType::Enemies;
        statistics.IncreaseStatisticValue(group, kind->entityGroupType, 1);
    }
    // Comes on top of the counts above: a boss killed by a pet raises the boss total, its group
    // and the pet's own figure.
    if (_entity->GetEntityProfile()->GetEntityType() == EntityType::Pet) {
        const char* name = isBoss ? "Bosses_Killed_With_Pet" : "Enemies_Killed_With_Pet";
        statistics.IncreaseStatisticValue(StatisticGroupType::General, name, 1);
    }
}

void GunBehaviour::ReviveByKill() {
    _hasRevive = true;
    // The revive window may not exist. If it does, it has to go, since the question it puts is
    // settled.
    if (ReviveManager::Instance) ReviveManager::Instance->ForceHide();
    HealthSystem& health = *_entity->GetHealthSystem();
    // Revived first, so that the healing goes to a living entity.
    health.Revive(true);
    health.Heal(health.MaxHealth());
    AchievementManager::Instance->UnlockAchievement("SELF_MEDIC", 1);
}

}  // namespace duskar
