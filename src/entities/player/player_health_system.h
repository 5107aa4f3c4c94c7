#pragma once

#include "entities/health/health_system.h"

namespace duskar {

class DisplayManager;
class Player;

/// The player's health: its shield grows back, its hits shake the camera, and it falls and gets up again in view.
class PlayerHealthSystem : public HealthSystem {
public:
    static void Describe(Fields<PlayerHealthSystem>& fields);

    void OnCreate() override;
    void Start() override;

    bool Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options = {}) override;
    void Revive(bool increaseStat) override;

    /// Something has struck the player in this scene, even if the hit was refused.
    bool HasBeenAttacked() const { return _hasBeenAttacked; }
    /// Shield points a second; the changes add up.
    void IncreaseShieldRegenerationSpeed(float delta);

    void UpdateDisplayManager(const Ref<DisplayManager>& display) { _displayManager = display; }
    void UpdateBars();

protected:
    void Dead() override;
    void ReviveBeforeDead() override;

private:
    Routine IRegenerateShield();
    void ShowWeapons(bool visible);
    void StartPlayerReviveAnimation();
    void DisableReviveFx();

    Ref<Object> _reviveFX;
    Ref<Player> _playerEntity;
    Ref<DisplayManager> _displayManager;
    float _shieldRegenerationSpeed = 0;
    RoutineHandle _shieldRegeneration;
    bool _hasBeenAttacked = false;
};

}  // namespace duskar
