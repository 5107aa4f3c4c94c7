/*
 * Runs a single beam attack around a LaserBase, which is built in Start on a line renderer taken
 * from the pool. TriggerBehaviour starts IFire, which waits for the beam, reports the end and then
 * rests. The remaining callbacks silence, cut short or give up the beam when the boss dies, the
 * game restarts or the component goes.
 */
#include "ai/behaviours/nigromante/laser_behaviour.h"

#include "entities/entity.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/render/effects/line_renderer.h"

namespace duskar {
namespace {

using UtilsClass::GetReference;

constexpr int MATERIAL_REFERENCE = 2;
constexpr int SOUND_REFERENCE = 4;
constexpr float REST_SECONDS = 3;

}  // namespace

void LaserBehaviour::Start() {
    EntityBehaviour::Start();
    const Ref<LineRenderer> line = PoolManager::Instance->GetPooledObject<LineRenderer>(PoolObject::Laser);
    line->SetMaterial(GetReference<MaterialPtr>(Kind(), MATERIAL_REFERENCE));
    _laserClip = GetReference<const AudioClip*>(Kind(), SOUND_REFERENCE);
    _laserBase = std::make_unique<LaserBase>(*this, line, Gun().GunTip(), _laserClip);
}

void LaserBehaviour::TriggerBehaviour() {
    IsReady = false;
    OnEndBehaviour = false;
    StartRoutine(IFire());
}

Routine LaserBehaviour::IFire() {
    co_await _laserBase->ILaser();
    // The attack ends before its rest does: for three more seconds it stays unready, though it no
    // longer counts as running.
    OnEndBehaviour = true;
    co_await Seconds(REST_SECONDS);
    IsReady = true;
}

void LaserBehaviour::OnDead(HealthSystem& healthSystem) {
    EntityBehaviour::OnDead(healthSystem);
    // Stopped by its clip, so the clip must be the one handed to the LaserBase in Start.
    if (AudioManager::Instance) AudioManager::StopSound(_laserClip);
}

void LaserBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    // The coroutine goes first, so that IFire cannot carry on past the beam once it is cut short.
    StopAllRoutines();
    if (_laserBase) _laserBase->CutShort();
}

// The beam's line goes back to the pool with its owner: a boss that is gone leaves no beam lying about.
void LaserBehaviour::OnDisable() {
    EntityBehaviour::OnDisable();
    if (_laserBase) _laserBase->ForceDisable();
}

void LaserBehaviour::OnDestroy() {
    // _laserBase is null until Start has run, so this and the other callbacks check it.
    if (_laserBase) _laserBase->Release();
}

}  // namespace duskar
