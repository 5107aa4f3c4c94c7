/*
 * Fires one turning beam through two routines run on the owning behaviour. `ILaser` casts and
 * redraws the beam until its time is up, while `IWidthLaser` widens it beside that loop and, at
 * full width, sets the turning side, a mask that takes in the player, and `_laserEnable`, which
 * lets the sweep begin. A firing that runs its course ends through `CutShort`, the same way out
 * that an owner uses to break one off.
 */
#include "ai/behaviours/bases/laser_base.h"

#include "ai/entity_behaviour.h"
#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/generic_object.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/tween/ease.h"

namespace duskar {
namespace {

constexpr std::string_view LASER = "Laser";
constexpr std::string_view END_LASER = "EndLaser";
constexpr std::string_view IS_LASER = "IsLaser";

constexpr float MAX_LENGTH = 100;
constexpr float MAX_LASER_WIDTH = 0.4f;
constexpr float TIME_INCREASE_WIDTH = 1.2f;

/// In degrees and seconds; the first column for a hurt owner, the second for an unhurt one.
constexpr std::array<float, 2> START_SPEEDS{2, 5};
constexpr std::array<float, 2> ACCEL_ROTATIONS{8, 12};
// The cap is reached well before the end: from 2 to 35 takes (35 - 2) / 8, about 4.1 seconds of
// turning, and from 5 to 45 about 3.3.
constexpr std::array<float, 2> MAX_ROTATION_SPEEDS{35, 45};
/// Counted from the beam's start.
constexpr std::array<float, 2> FOLLOWING_TIMES{8, 12};

}  // namespace

// The damage is half the player's maximum health at this moment, rounded down, so 7 gives 3. It is
// read through `_playerTransform`, which must therefore stay declared before `_laserDamage`.
LaserBase::LaserBase(EntityBehaviour& owner, const Ref<LineRenderer>& lineRenderer, const Ref<Object>& laserTip,
                     const AudioClip* laserClip)
    : _entityBehaviour(owner),
      _entity(owner.GetComponent<Entity>()),
      _lineRenderer(lineRenderer),
      _laserTip(laserTip),
      _playerTransform(GameManager::Instance->PlayerTransform()),
      _laserClip(laserClip),
      _laserDamage(_playerTransform->GetComponent<HealthSystem>()->MaxHealth() / 2) {
    _lineRenderer->GetObject().SetActive(false);
}

Routine LaserBase::ILaser() {
    Animator& animator = *_entity->EntityAnimator();
    _lineRenderer->GetObject().SetActive(true);
    _entity->SetUpdateDirection(false);
    animator.SetTrigger(LASER);
    animator.SetBool(IS_LASER, true);
    _entityBehaviour.StartRoutine(IWidthLaser(true));
    AudioManager::PlaySound(_laserClip, {.withPitch = false, .looping = true});
    _isSounding = true;

    const size_t column = _entityBehaviour.IsHurt() ? 0 : 1;
    float speed = START_SPEEDS[column];
    Vec2 direction = _entity->GetGunBehaviour()->LastDir();
    for (float elapsed = 0; elapsed < FOLLOWING_TIMES[column]; elapsed += Time::Delta()) {
        CastBeam(direction);
        co_await NextFrame();
        // Widening counts toward the following time: of an unhurt owner's 12 seconds, about 10.8
        // are left for turning.
        if (!_laserEnable) continue;
        direction = Normalized(Rotated(direction, (_isClockwise ? -speed : speed) * Time::Delta()));
        speed = std::min(speed + ACCEL_ROTATIONS[column] * Time::Delta(), MAX_ROTATION_SPEEDS[column]);
    }

    // No more rays are cast from here on, so the beam narrows where it last lay and deals no
    // damage.
    co_await IWidthLaser(false);
    CutShort();
}

Routine LaserBase::IWidthLaser(bool increase) {
    const Vec2 aim = _entity->GetGunBehaviour()->LastDir();
    _laserEnable = false;
    _laserMask = LayerMask::Named({"Obstacle"});
    for (float elapsed = 0; elapsed < TIME_INCREASE_WIDTH; elapsed += Time::Delta()) {
        const float grown = Eased(Ease::InOutCubic, elapsed / TIME_INCREASE_WIDTH);
        _lineRenderer->SetWidthMultiplier(MAX_LASER_WIDTH * (increase ? grown : 1 - grown));
        co_await NextFrame();
    }
    if (!increase) co_return;

    _laserMask = LayerMask::Named({"Player", "Pet", "Obstacle"});
    // The loop ends without landing exactly on the full time, so the last width is set here.
    _lineRenderer->SetWidthMultiplier(MAX_LASER_WIDTH);
    _laserEnable = true;
    const float pastPlayer = DeltaAngle(AngleOf(_playerTransform->Position() - _laserTip->Position()), AngleOf(aim));
    // With the aim at 30 degrees and the player at 10, `pastPlayer` is 20: the beam turns on past
    // 30, away from the player, or clockwise back toward 10 after `InvertClockwise`.
    _isClockwise = (pastPlayer >= 0) != _invertClowise;
}

void LaserBase::CastBeam(Vec2 direction) {
    const Vec2 tip = _laserTip->Position();
    const std::optional<RayHit> hit = Physics::Raycast(tip, direction, MAX_LENGTH, _laserMask);
    // With nothing in reach the line keeps its former points.
    if (!hit) return;

    DrawLaser(tip, hit->point);
    const auto target = hit->collider->GetComponent<IDamageable>();
    if (target && target->DamageTeam() != TeamEnum::None) target->Damage(_laserDamage, _entity->GetGunBehaviour());
}

void LaserBase::DrawLaser(Vec2 from, Vec2 to) {
    _lineRenderer->SetPoint(0, from);
    _lineRenderer->SetPoint(1, to);
}

// This stops no routine: an `ILaser` left running would go on casting the hidden beam.
// `_isSounding` lets a beam stop the clip only once per firing, so one already out does not
// silence another that plays the same clip.
void LaserBase::ForceDisable() {
    _laserEnable = false;
    if (_lineRenderer) _lineRenderer->GetObject().SetActive(false);
    if (std::exchange(_isSounding, false) && AudioManager::Instance) AudioManager::StopSound(_laserClip);
}

// A second beam of the same boss that ends with the first finds the pose already left.
void LaserBase::CutShort() {
    Animator& animator = *_entity->EntityAnimator();
    if (animator.GetBool(IS_LASER)) {
        animator.SetTrigger(END_LASER);
        animator.SetBool(IS_LASER, false);
    }
    _entity->SetUpdateDirection(true);
    ForceDisable();
}

void LaserBase::Release() {
    ForceDisable();
    // Emptying the member first means that a second call gives nothing back twice.
    if (const Ref<LineRenderer> line = std::exchange(_lineRenderer, {})) line->GetComponent<GenericObject>()->Release();
}

}  // namespace duskar
