#pragma once

#include "entities/health/damageable.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace duskar {

class HealthSystem;
class Image;

struct VignettePulse {
    bool resetOnComplete = true;
    /// Shows even while the player is invulnerable.
    bool forceVignette = false;
};

/// Tints the edges of the screen when the player is hurt, drinks a potion or is invulnerable, and beats like a heart
/// while they are close to death.
class VignetteController : public Component {
public:
    static inline Ref<VignetteController> Instance;

    static void Describe(Fields<VignetteController>& fields);

    void OnCreate() override;
    void Start() override;

    void PulseVignette(Color endColor, float inDuration, VignettePulse pulse = {});
    void ResetVignette();

private:
    void HealthSystem_OnDamage();
    void HealthSystem_OnInvulnerable(bool invulnerable);
    void HealthSystem_OnPotionDrink(BasicStatEnum stat);
    bool IsPlayerLow() const;
    Routine IHeartbeat();

    Color _onInvulnerableColor;
    Color _onDamageColor;
    Color _onShieldColor;
    Color _onHealthColor;
    float _vignetteInDuration = 0.1f;
    float _vignetteOutDuration = 0.5f;

    Ref<Image> _vignetteImage;
    Color _startColor;
    Ref<HealthSystem> _playerHealthSystem;
    RoutineHandle _lowHealthCor;
};

}  // namespace duskar
