#include "ai/behaviours/golem/spikes_burst_behaviour.h"

#include "entities/entity.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/camera/cm_camera_shake.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr std::string_view SPIKES_BURST = "SpikesBurst";
constexpr int RING_REFERENCE = 1;
constexpr float TRIGGER_DISTANCE = 7;

/// The stamp lands a little after the spikes leave.
constexpr float SHAKE_DELAY_SECONDS = 0.2f;
constexpr float SHAKE_INTENSITY = 0.5f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.2f;

}  // namespace

// Not the stationary set-up of other bursts: the golem keeps its body, its speed and its feet.
void SpikesBurstBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();  // NOLINT(bugprone-parent-virtual-call): past the burst's own set-up, on purpose
    Gun().ToggleWeaponVisibility(false);
    // The kind's record is the shared authored one; each ring writes its full spread into it.
    _distanceWeaponSO =
        const_cast<DistanceWeaponSO*>(UtilsClass::GetReference<const DistanceWeaponSO*>(Kind(), RING_REFERENCE));
    SetTriggerDistance(TRIGGER_DISTANCE);
}

int SpikesBurstBehaviour::MaxAttacks() const { return ByHealth(1, {{1, 3}, {0.5f, 4}}); }

void SpikesBurstBehaviour::OnBeforeBurst() { BodyAnimator().SetTrigger(SPIKES_BURST); }

void SpikesBurstBehaviour::OnDoingBurst() { Invoke(&SpikesBurstBehaviour::ShakeGround, SHAKE_DELAY_SECONDS); }

void SpikesBurstBehaviour::ShakeGround() {
    CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
}

void SpikesBurstBehaviour::OnAfterBurst() {
    Entity& entity = *GetEntity();
    entity.SetMinEntitySpeed(Kind().Speed());
    entity.StopEntityMovement(false);
}

}  // namespace duskar
