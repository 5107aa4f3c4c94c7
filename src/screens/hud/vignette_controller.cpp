/*
 * Tints a full-screen image in answer to the player's health events and brings it back to its
 * resting colour. Every tint goes through PulseVignette, which replaces whatever tween is running
 * and normally chains the reset. Invulnerability holds its colour until it ends and keeps ordinary
 * pulses out meanwhile. When a hit leaves the player low, a routine repeats the damage pulse with
 * a heartbeat sound until they recover or die.
 */
#include "screens/hud/vignette_controller.h"

#include "dungeon/flow/game_manager.h"
#include "entities/health/health_system.h"
#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace duskar {
namespace {

/// The player is close to death below both of these fractions.
constexpr float LOW_HEALTH = 0.3f;
constexpr float LOW_SHIELD = 0.2f;
// With the default durations a beat takes 0.5 s to tint and 0.5 s to fade, which leaves about a
// second of rest before the next.
constexpr float HEARTBEAT_SECONDS = 2;

}  // namespace

void VignetteController::Describe(Fields<VignetteController>& fields) {
    fields.Required("onInvulnerableColor", &VignetteController::_onInvulnerableColor);
    fields.Required("onDamageColor", &VignetteController::_onDamageColor);
    fields.Required("onShieldColor", &VignetteController::_onShieldColor);
    fields.Required("onHealthColor", &VignetteController::_onHealthColor);
    fields.Optional("vignetteInDuration", &VignetteController::_vignetteInDuration);
    fields.Optional("vignetteOutDuration", &VignetteController::_vignetteOutDuration);
}

void VignetteController::OnCreate() {
    Instance = this;
    _vignetteImage = GetComponent<Image>();
    // Taken before any tint, as this is the colour that each reset returns to.
    _startColor = _vignetteImage->GetColor();
}

void VignetteController::Start() {
    _playerHealthSystem = GameManager::Instance->PlayerTransform()->GetComponent<HealthSystem>();
    _playerHealthSystem->OnDamage.Subscribe(this, &VignetteController::HealthSystem_OnDamage);
    _playerHealthSystem->OnPotionDrink.Subscribe(this, &VignetteController::HealthSystem_OnPotionDrink);
    _playerHealthSystem->OnInvulnerable.Subscribe(this, &VignetteController::HealthSystem_OnInvulnerable);
}

void VignetteController::PulseVignette(Color endColor, float inDuration, VignettePulse pulse) {
    // Reads the health system, which Start sets, so no pulse may come before that.
    if (_playerHealthSystem->Invulnerable() && !pulse.forceVignette) return;
    // Two tweens left running on the same image would pull its colour in different directions.
    Tweens::KillAll(*_vignetteImage);
    Tween tween = Tweens::Tint(*_vignetteImage, endColor, inDuration);
    if (pulse.resetOnComplete) tween.OnComplete([this] { ResetVignette(); });
}

void VignetteController::ResetVignette() {
    Tweens::KillAll(*_vignetteImage);
    Tweens::Tint(*_vignetteImage, _startColor, _vignetteOutDuration);
}

void VignetteController::HealthSystem_OnDamage() {
    if (IsPlayerLow()) {
        // Each further hit restarts the heartbeat, so it beats at once; without the stop, the old
        // loop would go on beside the new one.
        _lowHealthCor.Stop();
        _lowHealthCor = StartRoutine(IHeartbeat());
    } else {
        PulseVignette(_onDamageColor, _vignetteInDuration);
    }
}

void VignetteController::HealthSystem_OnInvulnerable(bool invulnerable) {
    if (invulnerable) {
        // Forced, because the player may already count as invulnerable here and the pulse would be
        // dropped. It does not reset itself, so the colour stays until the event comes with false.
        PulseVignette(_onInvulnerableColor, _vignetteOutDuration, {.resetOnComplete = false, .forceVignette = true});
    } else {
        ResetVignette();
    }
}

void VignetteController::HealthSystem_OnPotionDrink(BasicStatEnum stat) {
    // Any stat other than health gets the shield's colour.
    PulseVignette(stat == BasicStatEnum::Health ? _onHealthColor : _onShieldColor, _vignetteInDuration);
}

bool VignetteController::IsPlayerLow() const {
    const HealthSystem& health = *_playerHealthSystem;
    // Both bars must be low: health at 25% with shield at 10% counts, but the same health with
    // shield at 50% does not.
    return health.IsLessThanPercentage(LOW_HEALTH) && health.IsShieldLessThanPercentage(LOW_SHIELD) && !health.IsDead();
}

Routine VignetteController::IHeartbeat() {
    // Checked once per beat, so after a recovery the routine may linger for up to 2 s, but it does
    // not beat again.
    while (IsPlayerLow()) {
        PulseVignette(_onDamageColor, _vignetteOutDuration);
        AudioManager::PlaySound(ActionType::Heartbeat);
        co_await Seconds(HEARTBEAT_SECONDS);
    }
}

}  // namespace duskar
