/*
 * Counts the goblin's shots and times his barrage, his volleys and his whirl. Shots come from
 * pools, so a Taken is made before the attack and updated from the callback of Perform, or frame
 * by frame, to gather each object as it comes into use. Other tests sample the boss himself, and
 * the last one cuts each attack short and checks that he is left ready to fight on.
 */
#include <set>

#include "ai/behaviours/goblin/air_bullets_behaviour.h"
#include "ai/behaviours/goblin/around_attack_behaviour.h"
#include "ai/behaviours/goblin/attack_front_back_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "entities/entity.h"
#include "entities/weapons/gun_behaviour.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

class GoblinTest : public InterruptedBossTest {
protected:
    /// Each taking of an object of that pool while this is updated.
    struct Taken {
        // Objects already in use at the start count as seen, so shots left from an earlier case
        // are not taken for new ones.
        explicit Taken(PoolObject kind) : kind(kind) {
            for (const Ref<Object>& object : InUse(kind)) seen.insert(object.Get());
        }
        // Compares the pool with the previous update. An object given back and taken again counts
        // twice, but only if an update fell between, so this should run each frame while shots
        // come and go.
        void Update() {
            std::set<const Object*> now;
            for (const Ref<Object>& object : InUse(kind)) {
                now.insert(object.Get());
                if (!seen.contains(object.Get())) fresh.push_back(object);
            }
            // Replaced rather than merged, or a reused object would stay known for ever and its
            // second use would be missed.
            seen = std::move(now);
        }
        PoolObject kind;
        std::set<const Object*> seen;
        std::vector<Ref<Object>> fresh;
    };
};

TEST_F(GoblinTest, HeFiresEightShotsIntoTheSkyThatFallRoundThePlayer) {
    struct Case {
        float health;
        float charge;
        float pause;
        float rest;
    };
    // The totals are 6.4, 5.45, 4.25 and 3.25 s. For the last, 2 / 1.9 gives 1.05 s of charge,
    // eight pauses of 0.15 s add 1.2, and the rest adds 1.
    for (const auto [health, charge, pause, rest] : {Case{1, 2, 0.3f, 2}, Case{0.75f, 2 / 1.9f, 0.3f, 2},
                                                     Case{0.6f, 2 / 1.9f, 0.15f, 2}, Case{0.4f, 2 / 1.9f, 0.15f, 1}}) {
        FaceBoss("goblin", health, {6, 0});
        Taken falling(PoolObject::AirBullet);
        const float seconds = Perform(*Attack<AirBulletsBehaviour>(), [&] { falling.Update(); });
        EXPECT_NEAR(seconds, charge + 8 * pause + rest, 0.05f) << health;
        EXPECT_FLOAT_EQ(boss->EntityAnimator()->Speed(), 1);
        EXPECT_TRUE(boss->UpdateDirection());
        // Each lands 1.19 s after its shot, within 2.5 of the player.
        RunSeconds(1.2f);
        // The last shot can still be on its way when the attack ends: in the quickest case it left
        // only 0.15 + 1 = 1.15 s before. This update picks up what came down since.
        falling.Update();
        EXPECT_EQ(falling.fresh.size(), 8u) << health;
        for (const Ref<Object>& bullet : falling.fresh) EXPECT_LE(Length(bullet->Position()), 2.5f) << health;
        EXPECT_TRUE(RunUntil([] { return InUse(PoolObject::AirBullet).empty(); }, 3));
    }
}

TEST_F(GoblinTest, HisShotsStillFallOnceHeIsCutShort) {
    FaceBoss("goblin", 1, {6, 0});
    Taken falling(PoolObject::AirBullet);
    Attack<AirBulletsBehaviour>()->TriggerBehaviour();
    // The charge takes 2 s and the shots leave 0.3 s apart, at 2.0 and 2.3 s, so the cut comes
    // before a third at 2.6 s.
    RunSeconds(2.5f);
    Interrupt("restart");
    for (int frame = 0; frame < 120; ++frame) {
        falling.Update();
        RunFrames();
    }
    // Fewer would mean that the restart took back shots already fired, and more that the barrage
    // went on.
    EXPECT_EQ(falling.fresh.size(), 2u) << "the two shots fired before the restart";
}

TEST_F(GoblinTest, HeFiresMoreVolleysAheadTheMoreHeIsHurtAndOneShotBehind) {
    for (const auto& [health, volleys, seconds] : {std::tuple{1.0f, 1, 1.1f}, {0.6f, 2, 1.6f}, {0.4f, 3, 1.85f}}) {
        FaceBoss("goblin", health, {4, 0});
        Taken shots(PoolObject::Projectile);
        EXPECT_NEAR(Perform(*Attack<AttackFrontBackBehaviour>(), [&] { shots.Update(); }), seconds, 0.05f) << health;
        // Three bombs a volley.
        ASSERT_EQ(shots.fresh.size(), static_cast<size_t>(volleys * 3 + 1)) << health;
        // Gives the shots time to part to either side of him. The player is at lower x, so a
        // greater x than his own is behind.
        RunSeconds(0.3f);
        const auto behind = std::ranges::count_if(InUse(PoolObject::Projectile), [&](const Ref<Object>& shot) {
            return shot->Position().x > boss->Position().x;
        });
        EXPECT_EQ(behind, 1) << health;
    }
}

TEST_F(GoblinTest, HeWhirlsHisCannonRoundOnceAtWhoeverComesClose) {
    FaceBoss("goblin", 1, {2, 0});
    AroundAttackBehaviour& whirl = *Attack<AroundAttackBehaviour>();
    float turned = 0;
    Vec2 look = boss->LookDir();
    const float seconds = Perform(whirl, [&] {
        // He ends up facing as he began, so the turn has to be summed in steps. DeltaAngle gives
        // the shorter way round, so a step must stay under 180 degrees.
        turned += std::abs(DeltaAngle(AngleOf(look), AngleOf(boss->LookDir())));
        look = boss->LookDir();
        EXPECT_FALSE(boss->GetGunBehaviour()->GetAnimator()->IsEnabled());
    });
    // Adds the turn made since the last callback, without which the sum could fall short of 360.
    turned += std::abs(DeltaAngle(AngleOf(look), AngleOf(boss->LookDir())));
    EXPECT_NEAR(seconds, 0.15f, 0.05f);
    EXPECT_NEAR(turned, 360, 1);
    EXPECT_TRUE(boss->GetGunBehaviour()->GetAnimator()->IsEnabled());
    EXPECT_TRUE(boss->UpdateDirection());
    RunSeconds(0.3f);
    EXPECT_GE(DamageTaken(), 4);
}

TEST_F(GoblinTest, NothingOfAnAttackOutlivesItsInterruption) {
    // Seconds from trigger to cut. At this health the charge lasts 1.05 s, the volleys 1.85 s and
    // the whirl 0.15 s, so 0.5, 0.7 and 0.05 each fall inside their attack.
    const std::array<std::pair<std::string_view, float>, 4> attacks{
        {{"charge", 0.5f}, {"barrage", 2.6f}, {"volleys", 0.7f}, {"whirl", 0.05f}}};
    for (const std::string_view how : INTERRUPTIONS) {
        for (const auto& [attack, after] : attacks) {
            FaceBoss("goblin", 0.4f, {2, 0});
            const Ref<BossEntity> goblin = boss;
            if (attack == "charge" || attack == "barrage") Attack<AirBulletsBehaviour>()->TriggerBehaviour();
            if (attack == "volleys") Attack<AttackFrontBackBehaviour>()->TriggerBehaviour();
            if (attack == "whirl") Attack<AroundAttackBehaviour>()->TriggerBehaviour();
            RunSeconds(after);
            Interrupt(how);
            RunSeconds(0.5f);

            const std::string context = fmt::format("{} during the {}", how, attack);
            ExpectLeftClean(goblin, context);
            if (!goblin || goblin->GetHealthSystem()->IsDead()) continue;
            EXPECT_FLOAT_EQ(goblin->EntityAnimator()->Speed(), 1) << context;
            EXPECT_TRUE(goblin->GetGunBehaviour()->GetAnimator()->IsEnabled()) << context;
        }
    }
}

}  // namespace
}  // namespace duskar
