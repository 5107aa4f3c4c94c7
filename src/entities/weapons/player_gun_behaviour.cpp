/*
 * Gives the hand to the player, with a held trigger, charged attacks, mana for shots, a second
 * slot and a record of both slots. `Update` looks at the trigger each frame and either attacks at
 * once or starts `ICharge`. A charge ends in `ReleaseShoot`, when its time is up or the trigger is
 * let go, or in `CancelShoot`, and both clear its state through `EndCharge`. `OnCreate` has to
 * fill `WeaponDictionary` before `Start` loads the slots, because the record names weapons by key.
 */
#include "entities/weapons/player_gun_behaviour.h"

#include <stdexcept>

#include "dungeon/flow/dungeon_phase_manager.h"
#include "entities/entity.h"
#include "entities/player/player_input.h"
#include "entities/player/player_mana_system.h"
#include "entities/projectiles/throw_projectile.h"
#include "entities/weapons/destroy_bullets.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/utils/utils_class.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

constexpr std::string_view IDLE_STATE = "ANIM_WeaponIdle";
constexpr float REFUSAL_VOLUME = 0.35f;

bool IsPhase(DungeonPhase phase) {
    return DungeonPhaseManager::Instance && DungeonPhaseManager::Instance->GetDungeonPhase() == phase;
}

bool IsLobby() { return IsPhase(DungeonPhase::Counter); }

/// Null for a key that names no weapon.
const WeaponBaseSO* FindWeapon(const std::string& key) {
    const auto found = PlayerGunBehaviour::WeaponDictionary->find(key);
    return found == PlayerGunBehaviour::WeaponDictionary->end() ? nullptr : found->second;
}

// A slot as the player's record stores it.
std::string KeyOf(const WeaponObjectPtr& weapon) { return weapon ? weapon->Stats()->weaponNameKey : ""; }
int RarityOf(const WeaponObjectPtr& weapon) { return weapon ? static_cast<int>(weapon->GetWeaponRarityType()) : 0; }

WeaponObjectPtr Restore(const WeaponBaseSO* weapon, int rarity) {
    return weapon ? WeaponObject::Create(weapon, static_cast<WeaponRarityType>(rarity)) : nullptr;
}

}  // namespace

void PlayerGunBehaviour::Describe(Fields<PlayerGunBehaviour>& fields) {
    GunBehaviour::Describe(fields);
    fields.Required("chargedProgressImage", &PlayerGunBehaviour::_chargedProgressImage);
    fields.Required("chargedProgressBackgroundImage", &PlayerGunBehaviour::_chargedProgressBackgroundImage);
    fields.Required("inactiveSpriteRenderer", &PlayerGunBehaviour::_inactiveSpriteRenderer);
    fields.Required("activeGunText", &PlayerGunBehaviour::_activeGunText);
    fields.Required("weaponList", &PlayerGunBehaviour::_weaponList);
    fields.Optional("switchGunCoyoteTime", &PlayerGunBehaviour::_switchGunCoyoteTime);
}

void PlayerGunBehaviour::OnCreate() {
    GunBehaviour::OnCreate();
    _playerInput = GetComponent<PlayerInput>();
    _playerManaSystem = GetComponent<PlayerManaSystem>();
    _destroyBullets = MeleeCollider()->GetComponent<DestroyBullets>();

    // The dictionary is shared by all instances, so only the first one to find it empty fills it.
    if (!WeaponDictionary->empty()) return;
    for (const WeaponBaseSO* weapon : _weaponList->GetItemList()) {
        // `emplace` does not overwrite, so a repeated key is caught here instead of hiding one of
        // the two weapons.
        if (!WeaponDictionary->emplace(weapon->weaponNameKey, weapon).second) {
            throw std::invalid_argument("Two of the player's weapons have the key " + weapon->weaponNameKey);
        }
    }
}

void PlayerGunBehaviour::Start() {
    EndCharge();
    LoadWeapons();
}

// The trigger

void PlayerGunBehaviour::Update() {
    GunBehaviour::Update();
    if (_playerInput->StopActions() || !CanShoot()) return;

    const WeaponObject& weapon = *GetWeaponObject();
    // Without the mana there is no charge. The attack goes on with a scale of 0, and for a ranged
    // weapon `DistanceShoot` then turns it into a kick.
    if (weapon.Stats()->chargeTime != 0 && _playerManaSystem->HasEnoughMana(weapon.ManaToUse())) {
        _chargeRoutine = StartRoutine(ICharge());
    } else {
        ShootCharged(0);
    }
}

bool PlayerGunBehaviour::CanShoot() const { return _isHoldingShoot && !_waitingForShoot && GunBehaviour::CanShoot(); }

void PlayerGunBehaviour::StopHoldingShoot() {
    // The release must come before the flag is cleared, because `Shoot` asks `CanShoot`, which
    // wants the trigger still held. The other way round, letting go early would lose the shot.
    if (_waitingForShoot) ReleaseShoot();
    _isHoldingShoot = false;
}

void PlayerGunBehaviour::CancelShoot() {
    _isHoldingShoot = false;
    EndCharge();
}

Routine PlayerGunBehaviour::ICharge() {
    _waitingForShoot = true;
    _chargedProgressBackgroundImage->GetObject().SetActive(true);
    // Copied, so that the loop does not depend on the weapon staying in the hand.
    const float chargeTime = GetWeaponObject()->Stats()->chargeTime;
    AudioManager::PlaySound(GetWeaponObject()->Stats()->chargeAudio);
    // With a charge time of 0.5 and frames of 0.2, the scale shows 0.4, 0.8 and then 1, clamped
    // from 1.2, before the release. `Update` starts no charge for a time of 0, so the division
    // holds.
    for (float elapsed = 0; elapsed < chargeTime;) {
        elapsed += Time::Delta();
        ShowCharge(Clamp01(elapsed / chargeTime));
        co_await NextFrame();
    }
    ReleaseShoot();
}

void PlayerGunBehaviour::ShowCharge(float chargeScale) {
    _chargedAttackScale = chargeScale;
    _chargedProgressImage->SetFillAmount(chargeScale);
    if (DisplayManager::Instance) DisplayManager::Instance->SetShootChargedScale(chargeScale);
}

void PlayerGunBehaviour::EndCharge() {
    _chargeRoutine.Stop();
    _waitingForShoot = false;
    ShowCharge(0);
    _chargedProgressBackgroundImage->GetObject().SetActive(false);
}

void PlayerGunBehaviour::ReleaseShoot() {
    // Read first, because `EndCharge` sets the scale back to 0. It also clears `_waitingForShoot`,
    // without which `CanShoot` would refuse the attack.
    const float chargeScale = _chargedAttackScale;
    EndCharge();
    ShootCharged(chargeScale);
}

void PlayerGunBehaviour::ShootCharged(float chargeScale) {
    // The hand may have been emptied while the charge was running.
    if (!HasWeapon()) return;
    GetWeaponObject()->AddChargedDamage(chargeScale);
    GetWeaponObject()->AddChargedSpeed(chargeScale);
    Shoot();
}

bool PlayerGunBehaviour::DistanceShoot() {
    if (!HasWeapon()) return false;
    const int cost = GetWeaponObject()->ManaToUse();
    if (!_playerManaSystem->HasEnoughMana(cost)) {
        // The held weapon is ranged, so this is a kick. Returning false keeps `Shoot` from adding
        // the weapon's lunge to it.
        MeleeShoot();
        AudioManager::PlaySound(ActionType::NoEnoughMana);
        return false;
    }
    // Shots in the lobby are free, though the player must still have the mana for them.
    if (!IsLobby()) _playerManaSystem->UseMana(cost);
    CmCameraShake::ShakeCamera();
    return GunBehaviour::DistanceShoot();
}

// Thrown weapons

Ref<ThrowProjectile> PlayerGunBehaviour::CreateThrowProyectile() {
    // Projectiles that are gone or have landed are weeded out at each throw, so the list does not
    // grow without end.
    std::erase_if(_throwProjectiles, [](const auto& thrown) { return !thrown || !thrown->IsInFlight(); });
    return _throwProjectiles.emplace_back(GunBehaviour::CreateThrowProyectile());
}

bool PlayerGunBehaviour::OnThrowingShootBack(const WeaponObjectPtr& weapon, bool forceActiveSlot) {
    // The base gives a stack its use back first, whichever slot holds it. A weapon still in the
    // hand needs nothing more.
    const bool wasAway = GunBehaviour::OnThrowingShootBack(weapon, forceActiveSlot);
    // A stack that was holstered with a throw in the air stays there, and must not turn up in the hand as well.
    if (wasAway && weapon != _inactiveWeaponObject) EquipWeapon(weapon, forceActiveSlot);
    return wasAway;
}

void PlayerGunBehaviour::ForceEquipThrowProjectile() {
    // The list is emptied before the walk, so a return that leads back into this object cannot
    // change what is being walked.
    for (const Ref<ThrowProjectile>& thrown : std::exchange(_throwProjectiles, {})) {
        // The pool may since have handed it to someone else.
        if (thrown && thrown->IsInFlight() && thrown->WeaponOwner() == GetEntity()) thrown->ReturnProjectileToOwner();
    }
}

// The two slots

void PlayerGunBehaviour::EquipWeapon(WeaponObjectPtr weapon) {
    if (weapon && weapon->FromLoot()) {
        if (IsPhase(DungeonPhase::Phase_1) && weapon->GetWeaponRarityType() == WeaponRarityType::Legendary) {
            AchievementManager::Instance->UnlockAchievement("EQUIP_LEGENDARY_WEAPON", 1);
        }
        // A looted weapon of whatever kind ends both marks. One that goes straight to the second
        // slot passes here only when it is drawn.
        _hasOnlyMelee = _hasOnlyDistance = false;
    }
    GunBehaviour::EquipWeapon(std::move(weapon));
    ShowRarityOutline(true);
    UpdateRarityOutline();
}

void PlayerGunBehaviour::EquipWeapon(WeaponObjectPtr weapon, bool forceActiveSlot) {
    // The key is read before `weapon` is moved away. An empty hand is filled first, then a free
    // second slot. With both full, the held weapon is dropped for the new one if `forceActiveSlot`
    // is set, and otherwise neither slot changes.
    PlayerLoadedManager::Instance->EquipBookWeapon(KeyOf(weapon));
    if (!HasWeapon()) {
        EquipWeapon(std::move(weapon));
    } else if (HasInactiveWeapon()) {
        if (!forceActiveSlot) return;
        DropWeapon(true);
        EquipWeapon(std::move(weapon));
    } else {
        SetInactiveWeaponObject(std::move(weapon));
        // During a dash or a pending volley the draw is put off, so the new weapon can stay in the
        // second slot for a while.
        if (forceActiveSlot) SwitchActive();
    }
    if (IsLobby()) SaveWeapons();
}

void PlayerGunBehaviour::SetInactiveWeaponObject(WeaponObjectPtr weapon) {
    // A weapon without a record is stored as an empty slot, because the sprite below and `KeyOf`
    // read the record of any weapon that is not null.
    if (weapon && !weapon->HasStats()) weapon = nullptr;
    if (weapon) weapon->RefreshData(false);
    _inactiveSpriteRenderer->SetSprite(weapon ? weapon->Stats()->weaponSprite : nullptr);
    _inactiveWeaponObject = std::move(weapon);

    if (DisplayManager::Instance && _playerInput->TouchInputState()) {
        DisplayManager::Instance->ToggleSwapWeaponButton(HasInactiveWeapon());
    }
}

void PlayerGunBehaviour::SetInactiveWeaponObject(const WeaponBaseSO* weaponStats) {
    if (!weaponStats || !_inactiveWeaponObject) return SetInactiveWeaponObject(WeaponObject::Create(weaponStats));
    _inactiveWeaponObject->SetWeaponStats(weaponStats);
    _inactiveWeaponObject->RefreshData(true);
    SetInactiveWeaponObject(_inactiveWeaponObject);
}

// A pending volley fires whatever is in the hand when its delay ends, so a switch before then
// would shoot with the wrong weapon.
bool PlayerGunBehaviour::CanSwitchGun() const { return !GetEntity()->IsDashed() && !IsVolleyPending(); }

void PlayerGunBehaviour::SwitchActive() {
    if (!HasInactiveWeapon()) return AudioManager::PlaySound(ActionType::CantChangeGun, {.volume = REFUSAL_VOLUME});

    // A new request replaces the one still waiting, so two of them cannot switch the weapons there
    // and back.
    _switchCoyoteTimeRoutine.Stop();
    if (!CanSwitchGun()) {
        _switchCoyoteTimeRoutine = StartRoutine(ISwitchCoyoteTime());
        return;
    }

    GetAnimator()->CrossFade(IDLE_STATE);
    AudioManager::PlaySound(ActionType::ChangeGun);
    CancelShoot();
    // This copy keeps the drawn weapon, because the next line overwrites its slot with the one
    // from the hand.
    WeaponObjectPtr drawn = _inactiveWeaponObject;
    SetInactiveWeaponObject(GetWeaponObject());
    EquipWeapon(std::move(drawn));
    ShowPlayerWeapon();
    OnPlayerChangedWeapon.Raise();
}

Routine PlayerGunBehaviour::ISwitchCoyoteTime() {
    // Tries again after each frame and gives up silently. With a window of 0.25 and frames of 0.1
    // there are three tries, begun at 0, 0.1 and 0.2.
    for (float elapsed = 0; elapsed < _switchGunCoyoteTime; elapsed += Time::Delta()) {
        co_await NextFrame();
        if (CanSwitchGun()) {
            SwitchActive();
            co_return;
        }
    }
}

void PlayerGunBehaviour::ChangeBetweenWeapons() {
    const auto& weapons = _weaponList->GetItemList();
    _weaponIndex = (_weaponIndex + 1) % static_cast<int>(weapons.size());
    EquipWeapon(WeaponObject::Create(weapons[_weaponIndex], UtilsClass::RandomEnum(WeaponRarityType::Common)));
}

void PlayerGunBehaviour::ShowPlayerWeapon() {
    if (!HasWeapon()) return;
    // Switching the label off and on starts its animation over.
    Object& label = *_activeGunText->GetObject().Parent();
    label.SetActive(false);
    _activeGunText->SetText(GetWeaponObject()->Stats()->ToString());
    _activeGunText->SetColor(UtilsClass::RarityColorUI(GetWeaponObject()->GetWeaponRarityType()));
    label.SetActive(true);
}

void PlayerGunBehaviour::ToggleWeaponVisibility(bool visible) {
    GunBehaviour::ToggleWeaponVisibility(visible);
    _inactiveSpriteRenderer->SetEnabled(visible);
}

// The player's record

void PlayerGunBehaviour::LoadWeapons() {
    PlayerLoadedManager& keeper = *PlayerLoadedManager::Instance;
    const PlayerData& record = keeper.GetPlayerData();
    const WeaponBaseSO* stored = FindWeapon(record.GetActiveWeaponId());
    // An unknown key in the active slot falls back to the default weapon, which takes on the
    // stored rarity. In the second slot it leaves the slot empty.
    const WeaponObjectPtr active =
        Restore(stored ? stored : FindWeapon(DEFAULT_WEAPON), record.GetActiveWeaponRarity());
    const WeaponObjectPtr second = Restore(FindWeapon(record.GetInactiveWeaponId()), record.GetInactiveWeaponRarity());

    keeper.EquipBookWeapon(KeyOf(active));
    keeper.EquipBookWeapon(KeyOf(second));
    EquipWeapon(active);
    SetInactiveWeaponObject(second);

    if (!second) return;
    // Set after `EquipWeapon`, which can clear both marks. They need two weapons of one kind, and
    // with no second weapon they are left as they were.
    _hasOnlyMelee = active && active->StatsAs<MeleeWeaponSO>() && second->StatsAs<MeleeWeaponSO>();
    _hasOnlyDistance = active && active->StatsAs<DistanceWeaponSO>() && second->StatsAs<DistanceWeaponSO>();
}

void PlayerGunBehaviour::SaveWeapons() {
    PlayerLoadedManager::Instance->SetCurrentBookWeapons();
    PlayerData& record = PlayerLoadedManager::Instance->GetPlayerData();
    record.SetWeaponActive(KeyOf(GetWeaponObject()), RarityOf(GetWeaponObject()));
    record.SetWeaponInactive(KeyOf(_inactiveWeaponObject), RarityOf(_inactiveWeaponObject));
}

void PlayerGunBehaviour::ResetWeapons(bool resetAndLoad) {
    PlayerData& record = PlayerLoadedManager::Instance->GetPlayerData();
    // Only the record changes here. The weapons in the slots stay as they are unless
    // `resetAndLoad` loads them anew.
    record.SetWeaponActive(DEFAULT_WEAPON, static_cast<int>(WeaponRarityType::Common));
    record.SetWeaponInactive("", static_cast<int>(WeaponRarityType::Common));
    if (resetAndLoad) LoadWeapons();
}

}  // namespace duskar
