#pragma once

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class Animator;
class SpriteRenderer;
class WeaponBaseSO;

/// A pooled burst that plays its frames once: the end of a shot, a debuff's mark, dust, the flash of a summons.
///
///     ProjectileImpact::Spawn(dust, feet).SetScale(Vec3(2));
class ProjectileImpact : public Component {
public:
    static void Describe(Fields<ProjectileImpact>& fields);
    /// Takes one from the scene's pool, unlit.
    static ProjectileImpact& Spawn(SpriteSetPtr sprites, Vec2 position);

    void OnEnable() override;
    void OnDisable() override;

    ProjectileImpact& SetSprite(SpriteSetPtr sprites);
    ProjectileImpact& SetPosition(Vec2 position);
    ProjectileImpact& SetLight(bool on);
    ProjectileImpact& SetLightParams(const WeaponBaseSO& weapon);
    ProjectileImpact& SetLightParams(Color primary, Color secondary);
    ProjectileImpact& SetSpriteOrder(int order);
    ProjectileImpact& SetScale(Vec3 scale);

private:
    Routine IWaitForAnimation();
    /// The animation drives this from 0 to 1, so that a set of any length plays through.
    void ShowProgress(float progress);

    Ref<Animator> _animator;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Object> _lightImpact;
    Ref<SpriteRenderer> _lightSpriteRenderer1;
    Ref<SpriteRenderer> _lightSpriteRenderer2;
};

}  // namespace duskar
