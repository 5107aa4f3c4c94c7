/*
 * Replaces the usual enemy death with a staged one that spans many frames. OnEnemyDead only starts
 * IBossDeath, which waits a frame, freezes the boss, plays the explosions described by its
 * profile, stops the boss music and at last calls the inherited DropLootAndRelease. The boss
 * therefore stays in the scene, motionless and without its entity collider, until the routine
 * ends.
 */
#include "entities/health/boss_destroy_on_dead.h"

#include "ai/enemy_ai.h"
#include "entities/entity.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/profile/entity_profile.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/chance.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "screens/boss/boss_manager_ui.h"

namespace duskar {
namespace {

constexpr int EXPLOSIONS_PER_FLASH = 3;
constexpr float SHAKE_INTENSITY = 0.3f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.5f;

}  // namespace

void ExplosionDeathSO::Describe(Fields<ExplosionDeathSO>& fields) {
    fields.Optional("clipExplosion", &ExplosionDeathSO::clipExplosion);
    fields.Optional("bossHeight", &ExplosionDeathSO::bossHeight);
    fields.Optional("widthSeparation", &ExplosionDeathSO::widthSeparation);
    fields.Optional("widthOffset", &ExplosionDeathSO::widthOffset);
    fields.Optional("explosionCounter", &ExplosionDeathSO::explosionCounter);
    fields.Optional("explosionRepetition", &ExplosionDeathSO::explosionRepetition);
    fields.Optional("timeBtwnExplosion", &ExplosionDeathSO::timeBtwnExplosion);
}

void BossDestroyOnDead::OnEnemyDead(EnemyAI& enemyAI) { StartRoutine(IBossDeath(&enemyAI)); }

Routine BossDestroyOnDead::IBossDeath(Ref<EnemyAI> enemyAI) {
    co_await NextFrame();
    Freeze(*enemyAI);

    // An entity whose profile is not a BossProfileSO skips the explosions and goes straight on to
    // the music and the loot.
    const auto* boss = dynamic_cast<const BossProfileSO*>(GetEntity().GetEntityProfile()->GetEntityProfileSO());
    if (boss) co_await IExplode(boss->explosionDeathSO);
    BossManagerUI::Instance->StopBossMusic();
    // Release has to come last, since freezing and exploding work on the boss's own components and
    // position.
    DropLootAndRelease();
}

void BossDestroyOnDead::Freeze(EnemyAI& enemyAI) {
    enemyAI.SetIdle();
    enemyAI.StopMovement();

    Entity& boss = GetEntity();
    boss.GetEntityProfile()->EnableEntityCollider(false);
    boss.SetUpdateDirection(false);
    boss.GetGunBehaviour()->SetHasControlToRotate(false);
    boss.EntityAnimator()->SetSpeed(0);
}

Routine BossDestroyOnDead::IExplode(const ExplosionDeathSO* death) {
    const Vec2 feet = GetEntity().GetPosition();
    // With the default values the step is 2 / 5 = 0.4, so the heights in use are 0, 0.4, 0.8, 1.2
    // and 1.6, and the highest stays one step below bossHeight.
    const float heightStep = death->bossHeight / static_cast<float>(death->explosionCounter);
    float side = UtilsClass::IsLikely(0.5f) ? 1 : -1;
    float height = 0;

    // By default this makes 4 * 5 = 20 explosions, each after a wait of 0.5 seconds, so the boss
    // takes about 10 seconds to go.
    for (int explosion = 0; explosion < death->explosionRepetition * death->explosionCounter; ++explosion) {
        co_await Seconds(death->timeBtwnExplosion);
        // Flashes come with explosions 0, 3, 6 and so on, which is 7 flashes for 20 explosions.
        if (explosion % EXPLOSIONS_PER_FLASH == 0) GetComponent<EntityDamageGlow>()->Glow_OnDamage();

        // With a separation of 1 and an offset of 0.3, x falls between 0.7 and 1.3 on one side and
        // between -1.3 and -0.7 on the other.
        const float x = side * death->widthSeparation + Random::Range(-death->widthOffset, death->widthOffset);
        PoolManager::Instance->GetPooledObject(PoolObject::ExplosionVFX)->SetPosition(feet + Vec2(x, height));
        AudioManager::PlaySound(death->clipExplosion);
        CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);

        height = heightStep * static_cast<float>(explosion % death->explosionCounter);
        // The first side is drawn at random, and from there on the sides alternate strictly.
        side = -side;
    }
}

}  // namespace duskar
