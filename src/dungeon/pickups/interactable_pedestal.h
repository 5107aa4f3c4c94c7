#pragma once

#include "dungeon/pickups/interactable_object.h"
#include "entities/weapons/weapon_object.h"

namespace duskar {

class LootTableSO;

/// Shows weapons one after another, and gives one of them for a rewarded video.
class InteractablePedestal : public InteractableObject {
public:
    static void Describe(Fields<InteractablePedestal>& fields);

    void Start() override;

    bool CanBeSelected(Entity& /*selector*/) const override { return _canInteract; }
    /// Asks whether to watch the video.
    void OnSelected(Entity& player) override;
    /// The reward, which uses the pedestal up.
    void DropLoot();
    /// Switches the picture, the glow and the offer together.
    void ToggleWeapon(bool on);

private:
    Routine IShowWeapons();
    void Accept(const Ref<Entity>& player);

    const LootTableSO* _lootTableSO = nullptr;
    Ref<Object> _spawnPosition;
    Ref<SpriteRenderer> _weaponImage;
    Ref<Object> _godGlow;

    bool _canInteract = true;
    bool _awaitingAnswer = false;
    RoutineHandle _slideshow;
    int _currentIndexWeapon = 0;
    /// What the player held on accepting.
    WeaponObjectPtr _currentWeaponObject;
};

}  // namespace duskar
