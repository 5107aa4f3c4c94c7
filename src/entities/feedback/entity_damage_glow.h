#pragma once

#include <string>
#include <string_view>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace duskar {

class HealthSystem;
class SpriteRenderer;

/// Owns the material that all of an entity's sprites share, and with it the white flash of a hit, the tints of
/// debuffs and the rare colouring.
class EntityDamageGlow : public Component {
public:
    /// The tag of a sprite that keeps its own material.
    static constexpr std::string_view OMIT_TAG = "OmmitGlowDamage";

    static void Describe(Fields<EntityDamageGlow>& fields);

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Flashes white for a moment.
    void Glow_OnDamage();
    void EnableGlow(bool enable);
    void SetColor(Color endColor);
    void ResetColor() { SetColor(Color::White()); }
    /// As a fraction of a full turn of the colour wheel.
    void SetMaterialHue(float customHue);
    void ResetMaterialHue() { SetMaterialHue(0); }

    /// Puts a material on the sprites, the entity's own for null. `forceAssignGun` overrules the weapon's tag.
    void AssignMaterial(MaterialPtr material, bool forceAssignGun);
    void AssignGunMaterial(MaterialPtr material);
    void SetGunLegendaryOutline();
    void SetActiveGunRenderer(const Ref<SpriteRenderer>& renderer) { _activeGunRenderer = renderer; }
    /// Says that the weapon has a material of its own, which has to flash as well.
    void CheckActiveGun(bool check) { _gunDifferentMaterial = check; }

    /// The warning pulse: the sprites take a copy of `newMat`, and that float of it swings to 1 and back without end.
    void LerpMaterialFloat(const std::string& materialName, const MaterialPtr& newMat);
    void ResetMaterialFloat(const std::string& materialName, float materialFloat, Color materialColor);

private:
    Routine IAssignToLateSprites();
    static void AssignToChildren(const Object& parent, const MaterialPtr& material);
    void EndGlow() { EnableGlow(false); }

    /// The root of the sprites.
    Ref<Object> _entityAnimator;
    Ref<SpriteRenderer> _activeGunRenderer;
    Ref<SpriteRenderer> _extraSpriteRenderer;
    bool _gunDifferentMaterial = false;

    Ref<HealthSystem> _healthSystem;
    MaterialPtr _newHSVMat = std::make_shared<Material>();
    MaterialPtr _warningMaterial;
};

}  // namespace duskar
