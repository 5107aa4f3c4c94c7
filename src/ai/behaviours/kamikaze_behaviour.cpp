/*
 * Turns the entity's death into an explosion and sets a timer that brings that death about. The
 * chase event calls LightFuse, which schedules Detonate. Detonate merely kills the entity and
 * OnDead makes the blast, so a burnt-down fuse, a triggered attack and a death from outside all
 * end the same way.
 */
#include "ai/behaviours/kamikaze_behaviour.h"

#include "ai/enemy_ai.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/hazards/explosion_effect.h"
#include "entities/health/health_system.h"
#include "entities/profile/reference_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"

namespace duskar {
namespace {

constexpr int GLOW_REFERENCE = 0;
constexpr int SOUND_REFERENCE = 1;
constexpr const char* GLOW_PROPERTY = "_HitEffectBlend";

constexpr float TRIGGER_DISTANCE = 1.5f;
constexpr float EXPLOSION_TIMER = 5;
constexpr int BLAST_DAMAGE = 10;
constexpr float BLAST_RADIUS = 1;

constexpr float SHAKE_INTENSITY = 0.5f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.25f;

}  // namespace

void KamikazeBehaviour::OnEnable() {
    SetTriggerDistance(TRIGGER_DISTANCE);
    SetPreparationTime(0);
    const auto ai = GetComponent<EnemyAI>();
    // The AI gets the same distance as the behaviour, so that both agree on when the target is
    // reached.
    ai->SetAttackDistance(TRIGGER_DISTANCE);
    ai->OnEnemyChase.Subscribe(this, &KamikazeBehaviour::LightFuse);
}

void KamikazeBehaviour::OnDisable() {
    EntityBehaviour::OnDisable();
    if (const auto ai = GetComponent<EnemyAI>()) ai->OnEnemyChase.UnsubscribeAll(this);
    PutOutFuse();
}

void KamikazeBehaviour::LightFuse() {
    // A pending Detonate means that the fuse is lit. A further chase event must neither restart
    // the 5 seconds nor play the sound again.
    if (IsInvoking(&KamikazeBehaviour::Detonate)) return;
    Invoke(&KamikazeBehaviour::Detonate, EXPLOSION_TIMER);
    const auto glow = UtilsClass::GetReference<MaterialPtr>(Kind(), GLOW_REFERENCE);
    GetComponent<EntityDamageGlow>()->LerpMaterialFloat(GLOW_PROPERTY, glow);
    _fuseSound = UtilsClass::GetReference<const AudioClip*>(Kind(), SOUND_REFERENCE);
    AudioManager::PlaySound(_fuseSound);
}

void KamikazeBehaviour::PutOutFuse() {
    CancelInvoke(&KamikazeBehaviour::Detonate);
    // Clearing the pointer as it is read lets this run with no fuse lit, or twice, as when
    // OnDisable follows OnDead: the sound is stopped once.
    const AudioClip* sound = std::exchange(_fuseSound, nullptr);
    if (sound && AudioManager::Instance) AudioManager::StopSound(sound);
}

void KamikazeBehaviour::Detonate() { GetComponent<HealthSystem>()->KillEntity(); }

void KamikazeBehaviour::OnDead(HealthSystem& healthSystem) {
    PutOutFuse();
    GetComponent<EntityDamageGlow>()->ResetMaterialFloat(GLOW_PROPERTY, 0, Color::White());
    ExplosionEffect::Spawn(Position()).SetHealthSystem(&healthSystem).SetDamage(BLAST_DAMAGE).SetRadius(BLAST_RADIUS);
    CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
}

}  // namespace duskar
