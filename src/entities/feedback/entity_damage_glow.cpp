/*
 * Recolours an entity's sprites by editing one material that they share, so a flash, a tint or a
 * hue needs no walk over the sprites. A hit sets the white flag and schedules its end. During a
 * warning pulse the child sprites use a second material instead, and the weapon may have one of
 * its own, so `EnableGlow` writes the flag to each of these. Swapping a material does walk the
 * tree under `_entityAnimator`, and leaves tagged sprites alone.
 */
#include "entities/feedback/entity_damage_glow.h"

#include "entities/health/health_system.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "framework/utils/colors.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace duskar {
namespace {

constexpr float FLASH_SECONDS = 0.18f;
/// Each way.
constexpr float WARNING_PULSE_SECONDS = 0.5f;
constexpr float FULL_TURN_DEGREES = 360;

bool IsOmitted(const SpriteRenderer& renderer) { return renderer.GetObject().HasTag(EntityDamageGlow::OMIT_TAG); }

}  // namespace

void EntityDamageGlow::Describe(Fields<EntityDamageGlow>& fields) {
    fields.Optional("entityAnimator", &EntityDamageGlow::_entityAnimator);
    fields.Optional("activeGunRenderer", &EntityDamageGlow::_activeGunRenderer);
    fields.Optional("extraSpriteRenderer", &EntityDamageGlow::_extraSpriteRenderer);
    fields.Optional("gunDifferentMaterial", &EntityDamageGlow::_gunDifferentMaterial);
}

void EntityDamageGlow::OnCreate() { _healthSystem = GetComponent<HealthSystem>(); }

void EntityDamageGlow::Start() {
    AssignMaterial(nullptr, false);
    StartRoutine(IAssignToLateSprites());
}

// A boss's attacks add sprites to its figure as they start.
Routine EntityDamageGlow::IAssignToLateSprites() {
    co_await NextFrame();
    // A pulse begun in the meantime has put its own material on the children, which this would
    // replace.
    if (_entityAnimator && !_warningMaterial) AssignToChildren(*_entityAnimator, _newHSVMat);
}

void EntityDamageGlow::OnEnable() {
    if (_healthSystem) _healthSystem->OnDamage.Subscribe(this, &EntityDamageGlow::Glow_OnDamage);
    EnableGlow(false);
}

void EntityDamageGlow::OnDisable() {
    if (_healthSystem) _healthSystem->OnDamage.UnsubscribeAll(this);
    ResetMaterialHue();
    // A flash that is cut off here loses its `EndGlow`, so the white is then turned off directly.
    CancelInvoke(&EntityDamageGlow::EndGlow);
    EnableGlow(false);
}

void EntityDamageGlow::Glow_OnDamage() {
    // A hit during a flash starts its time again: hits at 0 and 0.1 seconds give one flash that
    // ends at 0.28.
    CancelInvoke(&EntityDamageGlow::EndGlow);
    EnableGlow(true);
    Invoke(&EntityDamageGlow::EndGlow, FLASH_SECONDS);
}

void EntityDamageGlow::EnableGlow(bool enable) {
    _newHSVMat->white = enable;
    if (_warningMaterial) _warningMaterial->white = enable;
    if (_gunDifferentMaterial && _activeGunRenderer) _activeGunRenderer->EditMaterial().white = enable;
}

// Reaches only the shared material, so a tint set during a warning pulse does not show on the
// children until they return to it.
void EntityDamageGlow::SetColor(Color endColor) { _newHSVMat->tint = endColor; }

// A `customHue` of 0.25 becomes 90 degrees.
void EntityDamageGlow::SetMaterialHue(float customHue) { _newHSVMat->hue = customHue * FULL_TURN_DEGREES; }

void EntityDamageGlow::AssignMaterial(MaterialPtr material, bool forceAssignGun) {
    // A flash under way would otherwise stay on the weapon's outgoing material for good.
    if (forceAssignGun) EnableGlow(false);
    if (!material) material = _newHSVMat;

    if (_entityAnimator) AssignToChildren(*_entityAnimator, material);
    for (const Ref<SpriteRenderer>& renderer : {_activeGunRenderer, _extraSpriteRenderer}) {
        if (!renderer) continue;
        if (!IsOmitted(*renderer)) {
            // The flash is off by now, so a copy of the entity's own material is not taken while
            // it is white. Later changes to the shared material do not reach the copy.
            renderer->SetMaterial(material);
        } else if (forceAssignGun) {
            // A copy, or the weapon's rarity outline would be drawn round the whole figure.
            renderer->SetMaterial(std::make_shared<Material>(*material));
        }
    }
}

void EntityDamageGlow::AssignToChildren(const Object& parent, const MaterialPtr& material) {
    for (const Ref<Object>& child : parent.Children()) {
        // Skips the whole branch, so sprites below a tagged object keep their materials too.
        if (child->HasTag(OMIT_TAG)) continue;
        if (const auto renderer = child->GetComponent<SpriteRenderer>()) renderer->SetMaterial(material);
        AssignToChildren(*child, material);
    }
}

void EntityDamageGlow::AssignGunMaterial(MaterialPtr material) {
    if (!_activeGunRenderer) return;
    _activeGunRenderer->SetMaterial(std::move(material));
    // The outline is stored in the material, so it has to be brought up to date after the swap.
    if (const auto gun = GetComponent<PlayerGunBehaviour>()) gun->UpdateRarityOutline();
}

void EntityDamageGlow::SetGunLegendaryOutline() {
    Material& material = _activeGunRenderer->EditMaterial();
    material.outline = true;
    material.outlineColor = UtilsClass::RarityColor(WeaponRarityType::Legendary);
}

void EntityDamageGlow::LerpMaterialFloat(const std::string& materialName, const MaterialPtr& newMat) {
    Tweens::KillAll(*this);
    // A copy, as the pulse would otherwise change the caller's material. The setter below shares
    // its ownership, so it lives as long as the tween needs it.
    _warningMaterial = std::make_shared<Material>(*newMat);
    AssignToChildren(*_entityAnimator, _warningMaterial);

    const auto set = [material = _warningMaterial, materialName](float value) {
        material->SetFloat(materialName, value);
    };
    // A full swing there and back takes 1 second, and goes on until the tweens of this component
    // are killed.
    Tweens::Value(*this, newMat->GetFloat(materialName), 1, WARNING_PULSE_SECONDS, set)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void EntityDamageGlow::ResetMaterialFloat(const std::string& materialName, float materialFloat, Color materialColor) {
    Tweens::KillAll(*this);
    _warningMaterial.reset();
    _newHSVMat->SetFloat(materialName, materialFloat);
    SetColor(materialColor);
    AssignToChildren(*_entityAnimator, _newHSVMat);
}

}  // namespace duskar
