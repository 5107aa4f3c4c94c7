/*
 * Plays a pooled burst once and returns it to the pool by itself. Enabling starts a routine that
 * waits for the animator, while the animation drives ShowProgress to pick frames from the sprite
 * set. The setters return the impact, so that callers can chain them after Spawn.
 */
#include "entities/projectiles/projectile_impact.h"

#include "entities/weapons/weapon_base_so.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void ProjectileImpact::Describe(Fields<ProjectileImpact>& fields) {
    fields.Required("animator", &ProjectileImpact::_animator);
    fields.Required("spriteRenderer", &ProjectileImpact::_spriteRenderer);
    fields.Required("lightImpact", &ProjectileImpact::_lightImpact);
    fields.Required("lightSpriteRenderer1", &ProjectileImpact::_lightSpriteRenderer1);
    fields.Required("lightSpriteRenderer2", &ProjectileImpact::_lightSpriteRenderer2);
    // Bound to a method instead of a field, so that a value written to it picks a frame.
    fields.Optional("progress", &ProjectileImpact::ShowProgress);
}

ProjectileImpact& ProjectileImpact::Spawn(SpriteSetPtr sprites, Vec2 position) {
    const auto impact = PoolManager::Instance->GetPooledObject<ProjectileImpact>(PoolObject::Impact);
    // The light is switched off here because a burst recalled before its end may still have it on.
    return impact->SetSprite(std::move(sprites)).SetPosition(position).SetLight(false);
}

void ProjectileImpact::OnEnable() { StartRoutine(IWaitForAnimation()); }

void ProjectileImpact::OnDisable() {
    // A wait that outlived a recall could release the burst during its next use.
    StopAllRoutines();
    if (_spriteRenderer) SetSpriteOrder(0);
    SetScale(Vec3(1));
}

Routine ProjectileImpact::IWaitForAnimation() {
    co_await Until([this] { return _animator->NormalizedTime() >= 1 && !_animator->IsInTransition(); });
    SetLight(false);
    GetComponent<GenericObject>()->Release();
}

void ProjectileImpact::ShowProgress(float progress) {
    const SpriteSetPtr& sprites = _spriteRenderer->GetSpriteSet();
    // With 8 frames a progress of 0.5 shows frame 4, while 0.1 gives 0.8, cut to frame 0. Progress
    // that arrives before there is a set is ignored.
    if (sprites) _spriteRenderer->SetFrame(static_cast<int>(progress * sprites->frames.size()));
}

ProjectileImpact& ProjectileImpact::SetSprite(SpriteSetPtr sprites) {
    _spriteRenderer->SetSprite(nullptr);
    _spriteRenderer->SetSpriteSet(std::move(sprites));
    // Picks the first frame at once instead of waiting for the animation to write its progress.
    ShowProgress(0);
    return *this;
}

ProjectileImpact& ProjectileImpact::SetPosition(Vec2 position) {
    GetObject().SetPosition(position);
    return *this;
}

ProjectileImpact& ProjectileImpact::SetLight(bool on) {
    _lightImpact->SetActive(on);
    return *this;
}

ProjectileImpact& ProjectileImpact::SetLightParams(const WeaponBaseSO& weapon) {
    return SetLightParams(weapon.lightColorPrimary, weapon.lightColorSecondary);
}

ProjectileImpact& ProjectileImpact::SetLightParams(Color primary, Color secondary) {
    _lightSpriteRenderer1->SetColor(primary);
    _lightSpriteRenderer2->SetColor(secondary);
    return *this;
}

ProjectileImpact& ProjectileImpact::SetSpriteOrder(int order) {
    _spriteRenderer->SetSortingOrder(order);
    return *this;
}

ProjectileImpact& ProjectileImpact::SetScale(Vec3 scale) {
    GetObject().SetLocalScale(scale);
    return *this;
}

}  // namespace duskar
