/*
 * Shows a weapon on the floor, compares it while highlighted, and hands it to the player when
 * selected. Enabling clears the weapon and starts a check at the end of the frame, so whoever
 * takes the object from the pool must give it a weapon within that frame or it goes back. The
 * comparison is tied to the highlight: it subscribes to weapon changes when the highlight starts
 * and unsubscribes when it stops.
 */
#include "dungeon/pickups/interactable_weapon.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "entities/entity.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_rarity.h"
#include "framework/utils/colors.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text/text.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/hud/weapon_comparator.h"

namespace duskar {

void InteractableWeapon::Describe(Fields<InteractableWeapon>& fields) {
    InteractableObject::Describe(fields);
    fields.Optional("rarityGlow", &InteractableWeapon::_rarityGlow);
}

void InteractableWeapon::OnEnable() {
    InteractableObject::OnEnable();
    // The scene is searched only while the Ref is empty, so an enable that finds no player leaves
    // the next one to try again.
    if (!_playerGunBehaviour) _playerGunBehaviour = Scenes::FindComponent<PlayerGunBehaviour>();
    _canSelected = true;
    // Whoever takes it from the pool gives it its weapon afterwards. The last one may be in the player's hand by now.
    SetWeaponObject(nullptr);
    StartRoutine(IReleaseIfEmpty());
}

Routine InteractableWeapon::IReleaseIfEmpty() {
    // OnEnable runs before the taker can hand over a weapon. Without this wait the object would
    // look empty and be released at once.
    co_await EndOfFrame();
    if (!HasWeapon()) Release();
}

void InteractableWeapon::SetWeaponObject(WeaponObjectPtr weapon) {
    _weaponObject = std::move(weapon);
    // HasWeapon asks for stats as well as an object, so a weapon without stats clears the picture
    // instead of being read here.
    _objectSpriteRenderer->SetSprite(HasWeapon() ? _weaponObject->Stats()->weaponSprite : nullptr);
}

void InteractableWeapon::SetSelectableWeaponParams(WeaponObjectPtr weapon, Vec2 position, bool checkBookWeapon) {
    GetObject().SetPosition(position);
    SetWeaponObject(std::move(weapon));
    if (!HasWeapon()) return;

    // A weapon's pivot is its grip.
    if (const SpritePtr& sprite = _objectSpriteRenderer->GetSprite()) {
        _objectSpriteRenderer->GetObject().SetLocalPosition(sprite->Bounds().Center() * Vec2(-1, 1));
    }
    const WeaponRarityType rarity = _weaponObject->GetWeaponRarityType();
    const Color color = UtilsClass::RarityColorUI(rarity);
    SetLabel(_weaponObject->Stats()->ToString());
    _objectTextMesh->SetColor(color);
    if (const auto outline = GetObject().GetComponentInChildren<WeaponRarity>()) outline->SetRarity(rarity);
    // Takes the rarity's colour but keeps the glow's own strength: a glow with an alpha of 0.3
    // still has 0.3 afterwards.
    if (_rarityGlow) _rarityGlow->SetColor(color.WithAlpha(_rarityGlow->GetColor().a));

    if (checkBookWeapon) PlayerLoadedManager::Instance->KnowBookWeapon(_weaponObject->Stats()->weaponNameKey);
}

void InteractableWeapon::OnHighlighted() {
    InteractableObject::OnHighlighted();
    if (!HasWeapon()) return;
    _objectTextMesh->SetText(_weaponObject->Stats()->ToString());
    if (_playerGunBehaviour) _playerGunBehaviour->OnPlayerChangedWeapon.Subscribe(this, &InteractableWeapon::Compare);
    if (WeaponComparator::Instance) WeaponComparator::Instance->Compare(_weaponObject);
}

void InteractableWeapon::OnStopHiglighted() {
    InteractableObject::OnStopHiglighted();
    // Does not depend on HasWeapon, so the subscription ends even if the weapon has been cleared
    // since the highlight began.
    if (_playerGunBehaviour) _playerGunBehaviour->OnPlayerChangedWeapon.Unsubscribe(this, &InteractableWeapon::Compare);
    if (WeaponComparator::Instance) WeaponComparator::Instance->HideComparator(_weaponObject);
}

void InteractableWeapon::Compare() {
    if (WeaponComparator::Instance) WeaponComparator::Instance->RefreshData();
}

void InteractableWeapon::OnSelected(Entity& player) {
    // An empty pick-up returns before the exchange and keeps its flag. Otherwise the first
    // selection clears it, so the same weapon is not equipped twice from one drop.
    if (!HasWeapon() || !std::exchange(_canSelected, false)) return;
    player.GetComponent<PlayerGunBehaviour>()->EquipWeapon(_weaponObject, true);
    // Saving comes after EquipWeapon, so that the saved data can include the new weapon.
    if (DungeonPhaseManager::IsLobby()) PlayerLoadedManager::Instance->SavePlayerData(true);
    Release();
}

}  // namespace duskar
