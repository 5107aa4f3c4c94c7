#pragma once

#include "entities/weapons/weapon_rarity_type.h"
#include "platform/scene/component.h"

namespace duskar {

class SpriteRenderer;

/// Colours the outline of the weapon sprite on its object by a rarity.
class WeaponRarity : public Component {
public:
    static void Describe(Fields<WeaponRarity>& fields);

    void OnCreate() override;
    void Start() override { UpdateVisual(); }

    void SetRarity(WeaponRarityType rarity);
    void UpdateVisual();

private:
    WeaponRarityType _weaponRarityType = WeaponRarityType::Common;
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace duskar
