#pragma once

#include "dungeon/pickups/interactable_object.h"
#include "entities/weapons/weapon_object.h"

namespace duskar {

class PlayerGunBehaviour;

/// A weapon on the floor. Highlighted, it is compared with the one in the player's hand.
class InteractableWeapon : public InteractableObject {
public:
    static void Describe(Fields<InteractableWeapon>& fields);

    void OnEnable() override;

    /// Lays the weapon down in its rarity's colours. With `checkBookWeapon` it becomes known in the weapon book.
    void SetSelectableWeaponParams(WeaponObjectPtr weapon, Vec2 position, bool checkBookWeapon);
    const WeaponObjectPtr& GetWeaponObject() const { return _weaponObject; }
    void SetWeaponObject(WeaponObjectPtr weapon);

    void OnHighlighted() override;
    void OnStopHiglighted() override;
    void OnSelected(Entity& player) override;

protected:
    void LoadingManager_OnGenerate() override { Release(); }

private:
    bool HasWeapon() const { return _weaponObject && _weaponObject->HasStats(); }
    Routine IReleaseIfEmpty();
    /// The player has changed weapons while standing here.
    void Compare();

    /// Takes the rarity's colour; may be empty.
    Ref<SpriteRenderer> _rarityGlow;

    WeaponObjectPtr _weaponObject;
    bool _canSelected = true;
    Ref<PlayerGunBehaviour> _playerGunBehaviour;
};

}  // namespace duskar
