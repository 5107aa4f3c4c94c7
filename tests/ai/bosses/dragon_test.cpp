/*
 * Times the dragon's charge and fire breath against a test player and checks whom they hurt.
 * FaceBoss must come first, since the fixture's accessors read the current boss. Perform runs an
 * attack to its end while a callback samples the boss, whereas a plain trigger lets a test stop at
 * a chosen moment. The last test uses that to cut each attack short and look for traces left
 * behind.
 */
#include "ai/behaviours/dragon/dash_behaviour.h"
#include "ai/behaviours/dragon/fire_breath_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "entities/hazards/dash_damage.h"
#include "entities/profile/reference_so.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/gun_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

class DragonTest : public InterruptedBossTest {
protected:
    static const BossProfileSO& Kind() { return Assets::Load<BossProfileSO>("records/bosses/dragon"); }
    static bool IsReferenceHeard(int index) {
        return IsHeard(UtilsClass::GetReference<const AudioClip*>(Kind(), index));
    }
    Animator& Figure() const { return *boss->EntityAnimator(); }
    DashDamage& ChargeBox() const { return *boss->GetObject().GetComponentInChildren<DashDamage>(); }
    // The flames hang under the gun's transform, so they turn with its aim.
    ParticleEffect& Flames() const {
        return *boss->GetGunBehaviour()->GunTransform()->GetComponentInChildren<ParticleEffect>();
    }
};

TEST_F(DragonTest, TheWorseItIsHurtTheLessItWarnsOfACharge) {
    struct Case {
        float health;
        int windUps;
        float stun;
        float recovery;
    };
    // At 0.9 one wind-up goes, at 0.7 another goes and the stun falls to a third, and at 0.4 the
    // recovery shrinks. The whole attack at 0.9 takes 1.4 + 0.6 + 2.5 + 1.75 = 6.25 s.
    for (const auto [health, windUps, stun, recovery] :
         {Case{1, 3, 2.5f, 1.75f}, Case{0.9f, 2, 2.5f, 1.75f}, Case{0.7f, 1, 2.5f / 3, 1.75f},
          Case{0.4f, 1, 2.5f / 3, 0.4f}}) {
        FaceBoss("dragon", health, {7, 0});
        DashBehaviour& charge = *Attack<DashBehaviour>();
        float elapsed = 0;
        // -1 means not seen yet. Each moment is taken once and only after the one before it, so
        // the harmless box of the wind-up is not mistaken for the end of the charge. A moment that
        // never comes fails the checks below.
        float charged = -1;
        float stopped = -1;
        float stood = -1;
        const float start = boss->Position().x;
        const float seconds = Perform(charge, [&] {
            elapsed += Time::Delta();
            if (charged < 0 && ChargeBox().IsDamaging()) charged = elapsed;
            if (charged >= 0 && stopped < 0 && !ChargeBox().IsDamaging()) stopped = elapsed;
            if (stopped >= 0 && stood < 0 && !Figure().GetBool("IsCharging")) stood = elapsed;
        });
        // Each wind-up is one round of pawing the ground.
        EXPECT_NEAR(charged, static_cast<float>(windUps) * 0.7f, 0.05f) << health;
        EXPECT_NEAR(stopped - charged, 0.1f + 0.5f, 0.05f) << health;
        EXPECT_NEAR(stood - stopped, stun, 0.05f) << health;
        EXPECT_NEAR(seconds - stood, recovery, 0.05f) << health;
        EXPECT_LT(boss->Position().x, start - 4) << "it charged at the player";
        EXPECT_TRUE(boss->UpdateTarget());
        EXPECT_TRUE(charge.IsReady);
    }
}

TEST_F(DragonTest, ItsChargeHurtsThePlayerAndSmashesPropsButSparesItsOwnSide) {
    FaceBoss("dragon", 0.7f, {7, 0});
    // Prop and enemy stand close to the line between the dragon at x = 7 and the player at the
    // origin, so the charge passes both.
    const Ref<HealthSystem> prop =
        Spawn("{use: templates/props/breakable, position: [3.5, 0.3]}")->GetComponent<HealthSystem>();
    const auto enemy = SpawnTarget({.health = 50, .position = {2, -0.3f}});
    Perform(*Attack<DashBehaviour>());
    EXPECT_GT(DamageTaken(), 0);
    EXPECT_EQ(DamageTaken() % 12, 0);
    // A smashed prop may be gone altogether, so the reference is tested before it is followed.
    EXPECT_TRUE(!prop || prop->IsDead());
    EXPECT_EQ(enemy->Health(), 50);
}

TEST_F(DragonTest, ItsFireGrowsBeforeItBurnsAndEachBreathSweepsTheOtherWay) {
    // A full turn takes 2.4 s at 150 degrees a second and 1.6 s at 225.
    for (const auto& [health, sweep] : {std::pair{1.0f, 360 / 150.0f}, {0.4f, 360 / 225.0f}}) {
        FaceBoss("dragon", health, {3, 0});
        FireBreathBehaviour& breath = *Attack<FireBreathBehaviour>();
        std::vector<float> turns;
        for (int use = 0; use < 2; ++use) {
            float elapsed = 0;
            float lit = -1;
            float out = -1;
            // Signed, to tell the way as well as the amount. Allowing for the lag, 2.4 s of sweep
            // should give 360 - 75 = 285 degrees, and 1.6 s should give 247.5.
            float turned = 0;
            float angle = boss->GetGunBehaviour()->GunTransform()->Rotation();
            const float seconds = Perform(breath, [&] {
                elapsed += Time::Delta();
                if (lit < 0 && breath.IsBurning()) lit = elapsed;
                if (lit >= 0 && out < 0 && !breath.IsBurning()) out = elapsed;
                const float now = boss->GetGunBehaviour()->GunTransform()->Rotation();
                // Summed frame by frame, because the end angles alone cannot tell a long turn from
                // a short one back. The angle is followed before the flames too, so that earlier
                // aiming is not counted.
                if (breath.IsBurning()) turned += DeltaAngle(angle, now);
                angle = now;
            });
            EXPECT_NEAR(lit, 0.6f + 10 / 7.0f, 0.05f) << health;
            EXPECT_NEAR(out - lit, sweep, 0.05f) << health;
            EXPECT_NEAR(seconds - out, 1, 0.05f) << health;
            // The cone lags behind the sweep by half a second's turn.
            EXPECT_NEAR(std::abs(turned), 360 - 180 / sweep, 10) << health;
            turns.push_back(turned);
        }
        EXPECT_LT(turns[0] * turns[1], 0) << "one breath one way, the next the other";
        EXPECT_GT(DamageTaken(), 0) << "the player was set alight";
    }
}

TEST_F(DragonTest, ItsFireReachesWhatLiesWithinTheConeDrawnFromItsBody) {
    FaceBoss("dragon", 1, {6, 0});
    GunBehaviour& gun = *PlayerPart<GunBehaviour>();
    gun.EquipWeapon(&Assets::Load<WeaponBaseSO>("records/weapons/ranged/flintlock"), false);
    FireBreathBehaviour& breath = *Attack<FireBreathBehaviour>();
    breath.TriggerBehaviour();
    // The fire lights after about 2.03 s, so 1.5 s leaves time to place the shots.
    RunSeconds(1.5f);
    ASSERT_FALSE(breath.IsBurning());

    // Two shots that stand still, 3 units from the dragon: 10 degrees below the flames' way seen from its body, and
    // 30 degrees above. Seen from its throat, a unit higher, the two would swap.
    const float facing = boss->GetGunBehaviour()->GunTransform()->Rotation();
    // Adding degrees turns counterclockwise, which is downward only when facing left. Facing 180,
    // the shots go to 190 and 150 degrees.
    const float downward = DirectionOf(facing).x < 0 ? 1 : -1;
    std::vector<Ref<BaseProyectile>> shots;
    // From a point one unit higher, the first would lie about 27 degrees below and the second
    // about 11 above, so a wrong origin fails both checks.
    for (const float off : {10 * downward, -30 * downward}) {
        shots.push_back(gun.ShootBullet(Vec2(0), PoolObject::Projectile));
        shots.back()->GetObject().SetPosition(boss->Position() + DirectionOf(facing + off) * 3.0f);
    }
    ASSERT_TRUE(RunUntil([&] { return breath.IsBurning(); }, 1));
    EXPECT_FALSE(shots[0]->IsInFlight()) << "within 12.5 degrees";
    EXPECT_TRUE(shots[1]->IsInFlight());
}

TEST_F(DragonTest, NothingOfAnAttackOutlivesItsInterruption) {
    // Seconds from trigger to cut. At this health the box hurts from 0.7 s to about 1.3 s, so the
    // first two fall before the charge and at its end. The fire burns from about 2.03 s, so 0.3
    // comes before it and 3 during it.
    const std::array<std::pair<std::string_view, float>, 4> attacks{
        {{"wind-up", 0.5f}, {"charge", 1.3f}, {"roar", 0.3f}, {"fire", 3}}};
    for (const std::string_view how : INTERRUPTIONS) {
        for (const auto& [attack, after] : attacks) {
            FaceBoss("dragon", 0.7f, {attack == "charge" ? 7.0f : 3.0f, 0});
            const Ref<BossEntity> dragon = boss;
            if (attack == "wind-up" || attack == "charge") Attack<DashBehaviour>()->TriggerBehaviour();
            if (attack == "roar" || attack == "fire") Attack<FireBreathBehaviour>()->TriggerBehaviour();
            RunSeconds(after);
            Interrupt(how);
            RunSeconds(0.5f);

            const std::string context = fmt::format("{} during the {}", how, attack);
            for (const int sound : {1, 3, 4}) EXPECT_FALSE(IsReferenceHeard(sound)) << context << " " << sound;
            ExpectLeftClean(dragon, context);
            // The checks below read through the boss, so a dead one is skipped. Its sounds have
            // been checked already.
            if (!dragon || dragon->GetHealthSystem()->IsDead()) continue;
            EXPECT_FALSE(Figure().GetBool("IsPreparingCharging") || Figure().GetBool("IsCharging")) << context;
            EXPECT_FALSE(Figure().GetBool("Fire")) << context;
            EXPECT_FALSE(ChargeBox().IsDamaging()) << context;
            EXPECT_FALSE(Flames().IsEmitting()) << context;
            EXPECT_FALSE(Attack<FireBreathBehaviour>()->IsBurning()) << context;
            EXPECT_TRUE(dragon->UpdateTarget()) << context;
            EXPECT_TRUE(dragon->GetGunBehaviour()->HasControlToRotateWeapon()) << context;
            EXPECT_TRUE(dragon->GetGunBehaviour()->WeaponRenderer()->IsEnabled()) << context;
        }
    }
}

}  // namespace
}  // namespace duskar
