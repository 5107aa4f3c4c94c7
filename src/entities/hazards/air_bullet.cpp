/*
 * Drops a bullet sprite from a fixed height onto the object's own position, then opens a short
 * window in which it can hurt. The object itself stays on the ground: only the bullet and its
 * light come down, and the shadow's scale follows their height. `SetBullet` arms a fall, `Update`
 * lowers it, `Land` switches the collider on and schedules `Release`, and `OnDisable` clears what
 * the next arming may not set. `SetLightParams` has to precede `SetBullet`, which looks at its
 * record to decide whether the light is on.
 */
#include "entities/hazards/air_bullet.h"

#include "entities/hazards/hazard_victim.h"
#include "entities/projectiles/projectile_impact.h"
#include "entities/weapons/distance_weapon_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/generic_object.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

constexpr int DAMAGE = 6;
constexpr float START_HEIGHT = 19;
constexpr float BULLET_SPEED = 10.19f;
constexpr float TIME_HIT = 0.19f;
constexpr float SHADOW_TIME = 0.19f;
constexpr Color SHADOW_START{0, 0, 0, 0};
constexpr Color SHADOW_END{0, 0, 0, 0.71f};
constexpr Vec2 START_SHADOW_SCALE{0.44f, 0.32f};
constexpr Vec2 END_SHADOW_SCALE{0.565f, 1};

}  // namespace

void AirBullet::Describe(Fields<AirBullet>& fields) {
    fields.Required("bullet", &AirBullet::_bullet);
    fields.Required("shadow", &AirBullet::_shadow);
    fields.Required("mark", &AirBullet::_mark);
    fields.Required("light", &AirBullet::_light);
    fields.Required("lightSpriteRenderer1", &AirBullet::_lightSpriteRenderer1);
    fields.Required("lightSpriteRenderer2", &AirBullet::_lightSpriteRenderer2);
    fields.Optional("fallAudio", &AirBullet::_fallAudioClip);
}

void AirBullet::OnCreate() { _collider = GetComponent<CircleCollider>(); }

void AirBullet::Update() {
    if (_hasExploded) return;
    const float height = _bullet->GetObject().LocalPosition().y;
    // Tested before the step, so the landing comes in the frame after the height has reached zero.
    // From 19 units at 10.19 a second, the fall takes about 1.86 seconds.
    if (height <= 0) return Land();
    SetHeight(height - BULLET_SPEED * Time::Delta());
}

void AirBullet::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> victim = HazardVictim(other);
    // The flag is set only once a victim is found, so a collider that is none does not use up the
    // single hit.
    if (!victim || std::exchange(_madeDamage, true)) return;
    victim->Damage(DAMAGE, _gunOwner);
    if (!_weaponBaseSO) return;
    victim->Effect(_weaponBaseSO->GetStatsRarityChanges(WeaponRarityType::Common).statsDebuffs, _gunOwner);
}

// Every fall ends here, also one that the pools recall, so that nothing of it reaches the next.
void AirBullet::OnDisable() {
    CancelAllInvokes();
    Tweens::KillAll(*_shadow);
    // `SetBullet` touches neither the size nor the shake nor the owner, so they would carry over
    // from one fall to the next.
    SetSize(1, 1);
    _hasShake = false;
    _weaponBaseSO = nullptr;
    _gunOwner = {};
}

AirBullet& AirBullet::SetLightParams(const WeaponBaseSO& weapon) {
    _weaponBaseSO = &weapon;
    _lightSpriteRenderer1->SetColor(weapon.lightColorPrimary);
    _lightSpriteRenderer2->SetColor(weapon.lightColorSecondary);
    return *this;
}

void AirBullet::SetBullet(Vec2 position, float rotationDegrees, const DistanceWeaponSO& weapon, float radius) {
    GetObject().SetPosition(position);
    _bullet->GetObject().SetLocalRotation(rotationDegrees);
    _bullet->SetSpriteSet(weapon.spriteProjectileLibraryAsset);
    _bullet->SetEnabled(true);
    // Nobody is hurt while the bullet is still in the air; `Land` turns the collider on.
    _collider->SetEnabled(false);
    _collider->SetRadius(radius);
    _mark->SetLocalScale(Vec2(radius));
    SetHeight(START_HEIGHT);

    _hasExploded = false;
    _madeDamage = false;
    _destroyParticles = weapon.spriteProjectileImpactList;
    // Overwrites what `SetImpactAsset` gave, so that setter has to come after this.
    _impactAsset = weapon.spriteImpactLibraryAsset;
    _impactAudioClip = weapon.projectileHitAudio;

    // The last fade left the shadow dark. It darkens again within 0.19 seconds, but goes on
    // growing for the whole fall.
    _shadow->SetColor(SHADOW_START);
    Tweens::Fade(*_shadow, SHADOW_END.a, SHADOW_TIME).SetEase(Ease::Linear);
    _light->SetActive(_weaponBaseSO && _weaponBaseSO->hasLight);
    AudioManager::PlaySound(_fallAudioClip);
}

void AirBullet::SetCameraShake(bool hasShake, float intensity, float frequency, float duration) {
    _hasShake = hasShake;
    _intensity = intensity;
    _frequency = frequency;
    _duration = duration;
}

void AirBullet::Release() { GetComponent<GenericObject>()->Release(); }

void AirBullet::SetHeight(float height) {
    _bullet->GetObject().SetLocalPosition(Vec2(0, height));
    _light->SetLocalPosition(Vec2(0, height));
    // Height 19 gives the start scale and 0 the end scale; at 9.5 it is halfway, about 0.50 by
    // 0.66.
    _shadow->GetObject().SetLocalScale(Lerp(END_SHADOW_SCALE, START_SHADOW_SCALE, height / START_HEIGHT));
}

void AirBullet::Land() {
    // Stops `Update`, which would otherwise land again in each frame until the release.
    _hasExploded = true;
    if (_impactAsset) {
        ProjectileImpact& impact = ProjectileImpact::Spawn(_impactAsset, Position());
        if (_weaponBaseSO) impact.SetLight(true).SetLightParams(*_weaponBaseSO);
    }
    UtilsClass::SpawnDestroyableParticles(Position(), _destroyParticles);
    _collider->SetEnabled(true);
    _bullet->SetEnabled(false);
    _light->SetActive(false);
    AudioManager::PlaySound(_impactAudioClip);
    if (_hasShake) CmCameraShake::ShakeCamera(_intensity, _frequency, _duration);
    Invoke(&AirBullet::Release, TIME_HIT);
}

}  // namespace duskar
