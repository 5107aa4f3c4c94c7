#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class CircleCollider;
class DistanceWeaponSO;
class GunBehaviour;
class SpriteRenderer;
class WeaponBaseSO;

/// A pooled bullet that falls from the sky onto its growing shadow, and hurts the first of the player's side that it
/// finds there. Arm it with `SetLightParams` and `SetBullet`; the other setters follow those.
class AirBullet : public Component {
public:
    static void Describe(Fields<AirBullet>& fields);

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    /// The impact also takes its debuff from this record.
    AirBullet& SetLightParams(const WeaponBaseSO& weapon);
    void SetBullet(Vec2 position, float rotationDegrees, const DistanceWeaponSO& weapon, float radius);
    void SetCameraShake(bool hasShake, float intensity, float frequency, float duration);
    void SetSize(float x, float y) { GetObject().SetLocalScale(Vec3(x, y, 0)); }
    void SetOwner(const Ref<GunBehaviour>& owner) { _gunOwner = owner; }
    void SetImpactAsset(SpriteSetPtr sprites) { _impactAsset = std::move(sprites); }

    void Release();

private:
    void SetHeight(float height);
    void Land();

    Ref<SpriteRenderer> _bullet;
    Ref<SpriteRenderer> _shadow;
    /// A ring one unit in radius, which shows the reach of the impact on any floor.
    Ref<Object> _mark;
    Ref<Object> _light;
    Ref<SpriteRenderer> _lightSpriteRenderer1;
    Ref<SpriteRenderer> _lightSpriteRenderer2;
    Ref<CircleCollider> _collider;

    const WeaponBaseSO* _weaponBaseSO = nullptr;
    const AudioClip* _impactAudioClip = nullptr;
    /// Whistles as the shot comes down, over the mark where it will land.
    const AudioClip* _fallAudioClip = nullptr;
    std::vector<SpritePtr> _destroyParticles;
    SpriteSetPtr _impactAsset;
    Ref<GunBehaviour> _gunOwner;
    bool _hasExploded = false;
    bool _madeDamage = false;

    bool _hasShake = false;
    float _intensity = 0.2f;
    float _frequency = 30;
    float _duration = 0.2f;
};

}  // namespace duskar
