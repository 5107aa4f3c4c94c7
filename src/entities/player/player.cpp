/*
 * Turns input into the player's movement, running animation, footsteps, look direction and camera
 * target. The input's direction is scaled by the current speed, and HandleRunning follows the same
 * input for animation, sound and distance; both come to rest while the game logic is stopped.
 * OnCreate fetches the components that later methods use without a check, and Start introduces the
 * player to the HUD.
 */
#include "entities/player/player.h"

#include "dungeon/flow/game_manager.h"
#include "entities/health/health_system.h"
#include "entities/player/player_input.h"
#include "entities/player/player_mana_system.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/utils/chance.h"
#include "framework/utils/sound.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "progression/statistics/running_distance_counter.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

/// The pace of the running animation, 0..1.
constexpr std::string_view MOVE_SPEED = "MoveSpeed";

constexpr float HOLSTER_DEGREES_FACING_LEFT = 45;
constexpr float HOLSTER_DEGREES_FACING_RIGHT = 135;

}  // namespace

void Player::Describe(Fields<Player>& fields) {
    Entity::Describe(fields);
    fields.Required("inactiveGun", &Player::_inactiveGun);
    fields.Optional("footstepAudioSource", &Player::_footstepAudioSource);
}

void Player::OnCreate() {
    Entity::OnCreate();
    _manaSystem = GetComponent<PlayerManaSystem>();
    _playerInput = GetComponent<PlayerInput>();
    // These clips are the default, which SetFootStepSound can replace later.
    if (_footstepAudioSource) SetFootStepSound(AudioManager::GetAudioClips(ActionType::Footstep_human));
}

void Player::Start() {
    if (!DisplayManager::Instance) {
        Log::Warning("No está el DisplayManager en la escena. Colocarlo.");
        return;
    }
    // The player is handed over before the bars are updated, so that they have someone to show.
    DisplayManager::Instance->SetPlayer(*this);
    DisplayManager::Instance->UpdateAllBars();
}

bool Player::CanBeSelected(Entity& /*selector*/) const { return !GetHealthSystem()->IsDead(); }

void Player::StopActions(bool stop) {
    StopEntityMovement(stop);
    _playerInput->SetStopActions(stop);
    // On a thaw the counter starts from the present position, so that a move made during the
    // freeze does not count as running.
    if (!stop && _runningDistanceCounter) _runningDistanceCounter->RefreshPreviousPosition();
}

void Player::CheckMaxStats() {
    _manaSystem->CheckMaxMana();
    GetHealthSystem()->CheckMaxHealthShield();
}

Vec2 Player::CalculateVelocity() {
    if (GameManager::Instance->GameLogicStopped()) return Vec2(0);
    // A current speed of 3 against a full speed of 4 gives 0.75. Anything faster is held at 1 for
    // the animation, while the velocity below uses the unclamped speed.
    EntityAnimator()->SetFloat(MOVE_SPEED, Clamp01(CurrentSpeed() / SpeedMovement()));
    return _playerInput->MoveDir() * CurrentSpeed();
}

void Player::HandleRunning() {
    // The pause window is among those that stop the player.
    const bool isRunning = _playerInput->IsMoving() && !IsStopped() && !GameManager::Instance->GameLogicStopped();
    // Set before the early return, since a false value is what ends the running animation.
    EntityAnimator()->SetBool(IS_RUNNING, isRunning);
    if (!isRunning) return;

    _hasMoved = true;
    // The clip is drawn only when it will play, or the frame rate would change a seeded run.
    if (_footstepAudioSource && !_footstepAudioSource->IsPlaying() && !_footstepAudioList.empty()) {
        UtilsClass::PlaySound(*_footstepAudioSource, UtilsClass::PickRandom(_footstepAudioList), true);
    }
    if (_runningDistanceCounter) _runningDistanceCounter->CheckRunningDistance();
}

void Player::HandleDirection() {
    if (!UpdateDirection()) return;
    // With a melee weapon a walking player looks where they walk, even with an enemy selected.
    // Standing still, or with another weapon, the base's rule applies.
    const bool swingsAhead = _playerInput->IsMoving() && GetGunBehaviour() && GetGunBehaviour()->HasMeleeWeapon();
    if (swingsAhead) {
        SetLookDirection(_playerInput->MoveDir());
    } else {
        Entity::HandleDirection();
    }
}

void Player::SetLookTarget(const Ref<Object>& target) {
    Entity::SetLookTarget(target);
    // The base has its target by now, so a scene without a camera manager loses only the camera's
    // part.
    if (!CameraManager::Instance) return;
    if (target) {
        CameraManager::Instance->AddEnemyTarget(target);
    } else {
        CameraManager::Instance->RemoveTarget();
    }
}

void Player::MirrorGraphics() {
    // The check is needed here as well as in the base: the holster's position is flipped from its
    // present value, so a flip without a turn of the body would leave it on the wrong side.
    if (!CanMirrorGraphics()) return;
    Entity::MirrorGraphics();
    _inactiveGun->SetLocalRotation(Mirrored() ? HOLSTER_DEGREES_FACING_LEFT : HOLSTER_DEGREES_FACING_RIGHT);
    // An x of 0.3 becomes -0.3, and the next turn brings it back. The rotation above is set
    // outright instead.
    _inactiveGun->SetLocalPosition(_inactiveGun->LocalPosition() * Vec3(-1, 1, 1));
}

}  // namespace duskar
