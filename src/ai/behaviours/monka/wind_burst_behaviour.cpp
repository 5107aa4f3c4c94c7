/*
 * Loads a burst attack's weapon, sprites and sounds from the boss's kind, then plays them as the
 * attack runs. OnCreate must come first, since the three hooks use the clips and sprites it
 * stores. The shots are not fired here: these hooks add only the animation, sounds, dust and
 * camera shake around them.
 */
#include "ai/behaviours/monka/wind_burst_behaviour.h"

#include "entities/profile/reference_so.h"
#include "entities/projectiles/projectile_impact.h"
#include "entities/weapons/distance_weapon_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

using UtilsClass::GetReference;

constexpr std::string_view JUMP = "Jump";
constexpr int DUST_REFERENCE = 0;
constexpr int RING_WEAPON_REFERENCE = 4;
constexpr int DUST_SOUND_REFERENCE = 5;
constexpr int START_SOUND_REFERENCE = 6;

constexpr float TRIGGER_DISTANCE = 20;
/// Under her feet, behind her.
constexpr int DUST_SORTING_ORDER = -1;
constexpr float DUST_SCALE = 2;
constexpr float SHAKE_INTENSITY = 0.75f;
constexpr float SHAKE_FREQUENCY = 30;
// Equal to the half second of TimeBtwnAttacks.
constexpr float SHAKE_SECONDS = 0.5f;

}  // namespace

void WindBurstBehaviour::OnCreate() {
    BurstBehaviour::OnCreate();
    // An inherited field: this class declares no weapon of its own, and nothing in its hooks reads
    // it.
    _distanceWeaponSO = GetReference<DistanceWeaponSO*>(Kind(), RING_WEAPON_REFERENCE);
    _dustAsset = GetReference<SpriteSetPtr>(Kind(), DUST_REFERENCE);
    _dustClip = GetReference<const AudioClip*>(Kind(), DUST_SOUND_REFERENCE);
    _startClip = GetReference<const AudioClip*>(Kind(), START_SOUND_REFERENCE);
    SetTriggerDistance(TRIGGER_DISTANCE);
}

void WindBurstBehaviour::OnTriggerBehaviour() { AudioManager::PlaySound(_startClip, {.withPitch = false}); }

void WindBurstBehaviour::OnBeforeBurst() { BodyAnimator().SetTrigger(JUMP); }

void WindBurstBehaviour::OnDoingBurst() {
    // Position() is read at the moment of the burst, so the dust rises where she is then and not
    // where the attack began.
    ProjectileImpact::Spawn(_dustAsset, Position()).SetSpriteOrder(DUST_SORTING_ORDER).SetScale(Vec3(DUST_SCALE));
    AudioManager::PlaySound(_dustClip, {.withPitch = false});
    CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
}

}  // namespace duskar
