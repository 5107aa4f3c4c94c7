/*
 * Runs three attacks of one boss in a live arena and checks what they put into the pools, how long
 * they take, and what remains when they are interrupted. A typical test calls FaceBoss, picks a
 * behaviour with Attack, triggers it, lets frames pass and then counts pooled objects or reads the
 * IsReady and OnEndBehaviour flags. The cases loop over health shares or over INTERRUPTIONS, with
 * a new FaceBoss per round, so references to a behaviour are taken again after it. The fixture
 * adds a ring counter driven by a per-frame callback, and a way to kill the summoned band.
 */
#include "ai/behaviours/monka/coco_boom_behaviour.h"
#include "ai/behaviours/monka/monka_invocation_behaviour.h"
#include "ai/behaviours/monka/wind_burst_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/world_effects.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

/// What can cut an attack short.
class MonkaTest : public InterruptedBossTest {
protected:
    /// Rings of wind that leave her while this runs.
    int RingsDuring(const std::function<void()>& run) {
        // A ring shows as a jump in the number of projectiles in use between two samples. Shots
        // already in flight are in the first sample, so they don't count: going from 3 to 15 is
        // one ring, while going from 3 to 8 is none.
        int rings = 0;
        size_t before = InUse(PoolObject::Projectile).size();
        // The sampler is a member so that the code passed as run can reach it, either by handing
        // it to Perform or by calling it in a loop of its own. If run does neither, the result is
        // 0.
        eachFrame = [&] {
            const size_t now = InUse(PoolObject::Projectile).size();
            if (now >= before + MIN_RING) ++rings;
            before = now;
        };
        run();
        // The callback holds references to the local counters, so it must be emptied before they
        // go out of scope.
        eachFrame = {};
        return rings;
    }

    void KillMinions() {
        // Loops over a copy, so the loop stays valid even if a death changes the behaviour's own
        // list.
        for (const Ref<Object>& minion : std::vector(Attack<MonkaInvocationBehaviour>()->MinionsSummoned())) {
            minion->GetComponent<HealthSystem>()->KillEntity();
        }
    }

    // Smallest rise between two samples that counts as a ring; smaller rises are taken for single
    // shots.
    static constexpr size_t MIN_RING = 10;
    std::function<void()> eachFrame;
};

TEST_F(MonkaTest, LeapsIntoMoreRingsOfWindTheWorseSheIsHurt) {
    // Health share, rings, and length in seconds. Each further ring adds 1.69 s: 1.49, then 3.18,
    // then 4.87.
    for (auto [health, rings, seconds] : {std::tuple{1.0f, 1, 1.49f}, {0.9f, 2, 3.18f}, {0.4f, 3, 4.87f}}) {
        FaceBoss("monka", health);
        // Compared exactly afterwards, so even a small drift during the leap fails.
        const Vec2 seat = boss->Position();
        float took = 0;
        EXPECT_EQ(RingsDuring([&] { took = Perform(*Attack<WindBurstBehaviour>(), eachFrame); }), rings) << health;
        EXPECT_NEAR(took, seconds, 0.05f) << health;
        EXPECT_EQ(boss->Position(), seat) << "she never moves";
        EXPECT_TRUE(Attack<WindBurstBehaviour>()->IsReady);
    }
}

TEST_F(MonkaTest, ARingIsNotBlownOnceTheLeapIsCutShort) {
    for (const std::string_view how : INTERRUPTIONS) {
        FaceBoss("monka", 0.4f);
        WindBurstBehaviour& wind = *Attack<WindBurstBehaviour>();
        // At this health the whole attack takes 4.87 s, so a cut at 0.6 s comes early in it. The
        // 300 frames that follow give a ring that was still pending time to show itself.
        const int rings = RingsDuring([&] {
            wind.TriggerBehaviour();
            RunSeconds(0.6f);
            CutShort(how);
            for (int frame = 0; frame < 300; ++frame) {
                eachFrame();
                RunFrames();
            }
        });
        EXPECT_EQ(rings, 0) << how;
        // After her death the behaviour is not read, as it belongs to a boss that may be gone.
        if (how != "boss's death") {
            EXPECT_TRUE(wind.IsReady && wind.OnEndBehaviour) << how;
        }
    }
}

TEST_F(MonkaTest, ACoconutWindsUpSlowlyHuntsThePlayerAndBlowsUpOnce) {
    // At full health the wind-up plays at 0.7 of its speed: 1.19 / 0.7 is 1.7 s, against 1.19 s
    // once she is hurt.
    for (auto [health, windUp] : {std::pair{1.0f, 1.19f / 0.7f}, {0.9f, 1.19f}}) {
        FaceBoss("monka", health);
        CocoBoomBehaviour& coco = *Attack<CocoBoomBehaviour>();
        EXPECT_NEAR(Perform(coco), windUp, 0.05f) << health;
        // The attack has ended with the throw, but it is still resting; readiness returns further
        // down.
        EXPECT_FALSE(coco.IsReady);
        ASSERT_EQ(InUse(PoolObject::FollowProjectile).size(), 1u);
        const Ref<Object> coconut = InUse(PoolObject::FollowProjectile).front();

        // Updated only while the coconut is active, so it ends up holding the last place before
        // the coconut vanished. The blast is then compared with that place, since a pooled
        // object's position means little after its release.
        Vec2 last = coconut->Position();
        ASSERT_TRUE(RunUntil([&] {
            if (coconut->IsActive()) last = coconut->Position();
            return !coconut->IsActive();
        }));
        RunFrames();
        ASSERT_EQ(InUse(PoolObject::Explosion).size(), 1u) << health;
        EXPECT_LT(Distance(InUse(PoolObject::Explosion).front()->Position(), last), 0.5f);
        EXPECT_GT(DamageTaken(), 0);

        EXPECT_TRUE(RunUntil([&] { return coco.IsReady; }, 1.1f)) << "a second after the throw";
        EXPECT_TRUE(boss->GetGunBehaviour()->HasControlToRotateWeapon());
        RunSeconds(1);
        EXPECT_TRUE(InUse(PoolObject::Explosion).empty()) << "one blast, which goes";

        // The same coconut, fired by someone else, is an ordinary shot.
        const Ref<BaseProyectile> reused =
            PoolManager::Instance->GetPooledObject<BaseProyectile>(PoolObject::FollowProjectile);
        // The checks below mean something only if the pool hands back the very coconut that blew
        // up. A blast still tied to it from the first flight would then go off again on release.
        ASSERT_EQ(&reused->GetObject(), coconut.Get());
        reused->SetProyectileParams(boss, boss->GetGunBehaviour()->GetWeaponObject(), Vec2(0, 1));
        ASSERT_TRUE(reused->IsInFlight());
        reused->Release();
        RunFrames();
        EXPECT_TRUE(InUse(PoolObject::Explosion).empty());
    }
}

TEST_F(MonkaTest, ACoconutCutShortLeavesHerAsBefore) {
    for (const std::string_view how : INTERRUPTIONS) {
        FaceBoss("monka");
        CocoBoomBehaviour& coco = *Attack<CocoBoomBehaviour>();
        coco.TriggerBehaviour();
        // Half a second falls inside both wind-ups, 1.19 s and 1.7 s, so the coconut is not yet
        // thrown. The 2 s after the cut reach past the moment when it would have left her hand.
        RunSeconds(0.5f);
        CutShort(how);
        // Read straight after the cut, before time passes, which lets the check cover her death
        // too.
        EXPECT_TRUE(coco.IsReady && coco.OnEndBehaviour);
        RunSeconds(2);
        EXPECT_TRUE(InUse(PoolObject::FollowProjectile).empty()) << how;
        if (how == "boss's death") continue;
        EXPECT_EQ(boss->EntityAnimator()->Speed(), 1);
        EXPECT_TRUE(boss->GetGunBehaviour()->HasControlToRotateWeapon());
    }
}

TEST_F(MonkaTest, SheHidesInABubbleUntilTheLastOfHerBandHasFallen) {
    // Health share, size of the band, and seconds of rest after the band has fallen. The rest is
    // counted from the end of the attack, not from its start.
    for (auto [health, minions, rest] : {std::tuple{1.0f, 5u, 6.0f}, {0.9f, 4u, 3.0f}, {0.4f, 2u, 3.0f}}) {
        FaceBoss("monka", health);
        MonkaInvocationBehaviour& summoning = *Attack<MonkaInvocationBehaviour>();
        summoning.TriggerBehaviour();
        // The band is counted once the bubble exists, so the bubble marks the end of the
        // summoning.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(summoning.Shield()); })) << health;
        EXPECT_EQ(summoning.MinionsSummoned().size(), minions) << health;
        EXPECT_TRUE(boss->GetHealthSystem()->Invulnerable());
        EXPECT_EQ(InUse(PoolObject::Shield).size(), 1u);

        RunSeconds(3);
        EXPECT_FALSE(summoning.OnEndBehaviour) << "she waits in her bubble";
        KillMinions();
        RunFrames(2);
        EXPECT_TRUE(summoning.OnEndBehaviour);
        EXPECT_FALSE(boss->GetHealthSystem()->Invulnerable());
        EXPECT_TRUE(InUse(PoolObject::Shield).empty());

        // The two waits bracket the end of the rest: for 6 s, she must be unready at about 5.9 s
        // and ready at about 6.1 s.
        RunSeconds(rest - 0.1f);
        EXPECT_FALSE(summoning.IsReady) << health;
        RunSeconds(0.2f);
        EXPECT_TRUE(summoning.IsReady) << health;
    }
}

// A closed yard of cover beside her: its floor is walkable, but no way leads into it. Had one of her band been set down
// in there, she would have kept her bubble for good, and the gates of her room would never have opened.
TEST_F(MonkaTest, NoneOfHerBandIsSetDownWhereNoWayLeads) {
    // Only the border cells get cover, which leaves x from 4 to 8 and y from -3 to 2 open inside.
    // The list is filled before FaceBoss sets up the fight.
    for (int x = 3; x <= 9; ++x) {
        for (int y = -4; y <= 3; ++y) {
            if (x == 3 || x == 9 || y == -4 || y == 3) arenaCover.push_back({x, y});
        }
    }
    FaceBoss("monka", 1, {1.5f, 0});
    const Vec2 yard(6.5f, 0);
    // Both conditions are needed for the test to mean anything: the yard must pass as walkable
    // ground and yet be cut off from her.
    ASSERT_TRUE(UtilsClass::IsOnWalkableArea(yard));
    ASSERT_FALSE(CanWalk(boss->Position(), yard, 0.2f));

    MonkaInvocationBehaviour& summoning = *Attack<MonkaInvocationBehaviour>();
    // One round could miss the yard by luck, so the summoning is repeated. It is triggered
    // directly, without waiting out its rest.
    for (int round = 0; round < 12; ++round) {
        summoning.TriggerBehaviour();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(summoning.Shield()); }));
        ASSERT_FALSE(summoning.MinionsSummoned().empty());
        for (const Ref<Object>& minion : summoning.MinionsSummoned()) {
            EXPECT_TRUE(CanWalk(GetPlayer()->Position(), minion->Position(), 0.2f))
                << "round " << round << ": a minion at " << minion->Position().x << ", " << minion->Position().y;
        }
        KillMinions();
        // The next round may begin only when this summoning has ended, or its band and bubble
        // would mix with the new ones.
        ASSERT_TRUE(RunUntil([&] { return summoning.OnEndBehaviour; }));
    }
    EXPECT_FALSE(boss->GetHealthSystem()->Invulnerable());
}

TEST_F(MonkaTest, HerBubbleLastsThroughARestartAndEndsWithHerBandOrHer) {
    for (const std::string_view how : INTERRUPTIONS) {
        FaceBoss("monka");
        MonkaInvocationBehaviour& summoning = *Attack<MonkaInvocationBehaviour>();
        summoning.TriggerBehaviour();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(summoning.Shield()); }));
        // The cut comes with the bubble up and the band alive. Interruptions that spare her must
        // leave both in place, and the bubble then goes with the band; her death must take the
        // bubble along at once.
        CutShort(how);
        if (how != "boss's death") {
            EXPECT_TRUE(boss->GetHealthSystem()->Invulnerable()) << "her band still stands";
            KillMinions();
            RunFrames(2);
            EXPECT_FALSE(boss->GetHealthSystem()->Invulnerable());
        }
        EXPECT_TRUE(InUse(PoolObject::Shield).empty()) << how;
    }
}

}  // namespace
}  // namespace duskar
