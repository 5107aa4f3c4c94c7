/*
 * Extends the base health system with the effects of the player's character: a shield that grows
 * back, a camera shake and a cry on accepted hits, and a fall and a rise shown through animator
 * triggers. The overrides for hits, death and revival let the base class do its part before they
 * add theirs. The shield grows in one long-running routine, which starts and stops with the
 * regeneration speed; `Start` gives that speed its first value.
 */
#include "entities/player/player_health_system.h"

#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

// Trigger names, which have to match the parameters of the player's animator controller.
constexpr std::string_view DIE = "Die";
constexpr std::string_view REVIVE = "Revive";

/// Points a second.
constexpr float SHIELD_REGENERATION_SPEED = 0.15f;
constexpr float SHAKE_INTENSITY = 0.2f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.5f;
/// Of a revival by a buff.
constexpr float FALL_SECONDS = 0.38f;
constexpr float REVIVE_FX_SECONDS = 5;

void Count(const std::string& statistic) {
    StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, statistic, 1);
}

void Fall(Animator& animator) {
    // Left over from a revival on their feet, it would stand the player straight up again.
    animator.ResetTrigger(REVIVE);
    animator.SetTrigger(DIE);
}

}  // namespace

void PlayerHealthSystem::Describe(Fields<PlayerHealthSystem>& fields) {
    HealthSystem::Describe(fields);
    fields.Required("reviveFX", &PlayerHealthSystem::_reviveFX);
}

void PlayerHealthSystem::OnCreate() { _playerEntity = GetComponent<Player>(); }

void PlayerHealthSystem::Start() {
    HealthSystem::Start();
    IncreaseShieldRegenerationSpeed(SHIELD_REGENERATION_SPEED);
}

bool PlayerHealthSystem::Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options) {
    const bool accepted = HealthSystem::Damage(damageAmount, killer, options);
    // Set before the result is looked at, because a refused hit returns on the next line.
    _hasBeenAttacked = true;
    if (!accepted) return false;
    CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
    // The character's own cry, as an enemy's death handler plays its kind's.
    if (const EntityProfileSO* kind = _playerEntity->GetEntityProfile()->GetEntityProfileSO()) {
        AudioManager::PlaySound(kind->damageClip);
    }
    return true;
}

void PlayerHealthSystem::IncreaseShieldRegenerationSpeed(float delta) {
    _shieldRegenerationSpeed = std::max(0.0f, _shieldRegenerationSpeed + delta);
    if (_shieldRegenerationSpeed == 0) {
        _shieldRegeneration.Stop();
    } else if (!_shieldRegeneration.IsRunning()) {
        _shieldRegeneration = StartRoutine(IRegenerateShield());
    }
}

Routine PlayerHealthSystem::IRegenerateShield() {
    while (true) {
        co_await Seconds(1 / _shieldRegenerationSpeed);
        // At zero health or with a full shield the turn passes without a point, but the loop goes
        // on, so growth resumes without a restart.
        if (Health() != 0 && Shield() != MaxShield()) AddShield(1);
    }
}

void PlayerHealthSystem::UpdateBars() {
    if (_displayManager) _displayManager->UpdateAllBars();
}

void PlayerHealthSystem::Dead() {
    // Has to come before the base call and the count, or a second call on a dead player would add
    // another death to the statistics.
    if (IsDead()) return;
    HealthSystem::Dead();
    Count("Number_of_Deaths");
    StopAllDebuffs();
    ShowWeapons(false);
    Fall(*_playerEntity->EntityAnimator());
}

// Takes back what `Dead` did to the view, whether or not the revival is counted.
void PlayerHealthSystem::Revive(bool increaseStat) {
    HealthSystem::Revive(increaseStat);
    if (increaseStat) Count("Number_of_Revives");
    ShowWeapons(true);
    StartPlayerReviveAnimation();
}

// Plays the fall and the rise in one go: the revive trigger follows 0.38 seconds after the fall,
// while the effect stays for 5 seconds. Unlike `Dead`, this override doesn't hide the weapon or
// add to the death count.
void PlayerHealthSystem::ReviveBeforeDead() {
    HealthSystem::ReviveBeforeDead();
    AudioManager::PlaySound(ActionType::GameOver, {.withPitch = false});
    Fall(*_playerEntity->EntityAnimator());
    GameManager::Instance->SetPlayerInvulnerability();
    Invoke(&PlayerHealthSystem::StartPlayerReviveAnimation, FALL_SECONDS);
    _reviveFX->SetActive(true);
    Invoke(&PlayerHealthSystem::DisableReviveFx, REVIVE_FX_SECONDS);
}

void PlayerHealthSystem::ShowWeapons(bool visible) {
    if (const Ref<GunBehaviour>& gun = _playerEntity->GetGunBehaviour()) gun->ToggleWeaponVisibility(visible);
}

void PlayerHealthSystem::StartPlayerReviveAnimation() { _playerEntity->EntityAnimator()->SetTrigger(REVIVE); }

void PlayerHealthSystem::DisableReviveFx() { _reviveFX->SetActive(false); }

}  // namespace duskar
