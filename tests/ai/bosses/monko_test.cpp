/*
 * Follows a boss as he runs between the corners of the arena, and derives his route and firing
 * times from his position and the animator flag IsShooting. RunFor triggers the run and turns the
 * frames that follow into a list of stops, from which the tests read durations, corner order and
 * distance covered. The remaining tests look at what he breaks on the way, at a boss placed
 * outside an arena, and at what is left after an interruption. His run doesn't end by itself, so
 * the tests limit it by time.
 */
#include "ai/behaviours/monko/monko_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "entities/profile/entity_profile.h"
#include "entities/targeting/selection_target.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"

namespace duskar {
namespace {

/// The corners of the arena, in their order.
constexpr std::array<Vec2, 4> CORNERS{{{-7, 4}, {7, 4}, {7, -4}, {-7, -4}}};

class MonkoTest : public InterruptedBossTest {
protected:
    // One unbroken stretch of shooting. The corner is an index into CORNERS, so neighbouring
    // corners differ by 1, or by 3 where the numbering wraps.
    struct Stop {
        int corner;
        float seconds;
        /// How far he ran on while he shot.
        float ranOn = 0;
    };
    /// Each stop at which he shot, in order, with the corner nearest to it and how long he shot there.
    std::vector<Stop> RunFor(float seconds) {
        Attack<MonkoBehaviour>()->TriggerBehaviour();
        std::vector<Stop> stops;
        bool shooting = false;
        Vec2 arrival(0);
        // The state is sampled before each frame is run. If time runs out while he is shooting,
        // the last stop is shorter than a full one.
        for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
            const bool now = boss->EntityAnimator()->GetBool("IsShooting");
            // A stop opens on the sample where the flag turns from false to true, so stops.back()
            // below exists whenever he is shooting.
            if (now && !shooting) {
                const auto nearest = std::ranges::min_element(CORNERS, [&](Vec2 a, Vec2 b) {
                    return Distance(a, boss->Position()) < Distance(b, boss->Position());
                });
                EXPECT_LT(Distance(*nearest, boss->Position()), 1.5f);
                stops.push_back({static_cast<int>(nearest - CORNERS.begin()), 0});
                arrival = boss->Position();
            }
            if (now) {
                stops.back().seconds += Time::Delta();
                // Keeps the farthest distance from the point of arrival, not the length of the
                // path.
                stops.back().ranOn = std::max(stops.back().ranOn, Distance(arrival, boss->Position()));
            }
            shooting = now;
            RunFrames();
        }
        return stops;
    }
};

TEST_F(MonkoTest, HeShootsLongerAtEachCornerTheMoreHeIsHurt) {
    for (const auto& [health, seconds] : {std::pair{1.0f, 2.0f}, {0.9f, 5.0f}, {0.45f, 6.0f}, {0.25f, 7.0f}}) {
        FaceBoss("monko", health, {0, 0});
        EXPECT_FLOAT_EQ(boss->GetEntityAI()->GetSelectionTarget()->FilterRadius(), 28) << "he sees the whole room";
        // Leaves room for two full stops and 8 s of running: 12 s in all at full health, 22 s at a
        // quarter.
        const std::vector<Stop> stops = RunFor(2 * seconds + 8);
        ASSERT_GE(stops.size(), 2u) << health;
        // Only the first stop is timed, since a later one may be cut off by the end of the run.
        EXPECT_NEAR(stops[0].seconds, seconds, 0.05f) << health;
        EXPECT_GT(stops[0].ranOn, 1) << "he keeps the way he came while he shoots";
        EXPECT_NE(stops[0].corner, stops[1].corner) << "by way of the centre to the next corner";
        EXPECT_GT(DamageTaken(), 0) << health;
        EXPECT_FALSE(Attack<MonkoBehaviour>()->OnEndBehaviour) << "his run never ends by itself";
    }
}

TEST_F(MonkoTest, HeGoesRoundTheCornersAndTurnsBackAtTheFifth) {
    FaceBoss("monko", 1, {0, 0});
    const std::vector<Stop> stops = RunFor(60);
    ASSERT_GE(stops.size(), 7u);
    std::vector<int> steps;
    // Adding 4 keeps the remainder positive across the wrap. From corner 3 to 0 gives (0 - 3 + 4)
    // % 4 = 1, and from 0 to 3 gives 3, so 1 and 3 are the two directions.
    for (size_t i = 1; i < stops.size(); ++i) steps.push_back((stops[i].corner - stops[i - 1].corner + 4) % 4);
    // Four arrivals one way; the fifth arrival turns him back.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(steps[i], steps[0]) << i;
    // Step 4 leads from the fifth stop to the sixth. Opposite directions add up to 1 + 3 = 4,
    // which leaves 0; two diagonal steps of 2 would do so as well, and this inequality rules them
    // out.
    EXPECT_NE(steps[4], steps[0]);
    EXPECT_EQ((steps[0] + steps[4]) % 4, 0) << "the other way round";
}

TEST_F(MonkoTest, HeSmashesThePropsHeRunsInto) {
    FaceBoss("monko", 1, {0, 0});
    std::vector<Ref<HealthSystem>> props;
    // Each prop stands halfway between the centre and a corner, on the line he runs along.
    for (const Vec2 spot : {Vec2(-3.5f, 2), Vec2(3.5f, 2), Vec2(3.5f, -2), Vec2(-3.5f, -2)}) {
        props.push_back(Spawn(fmt::format("{{use: templates/props/breakable, position: [{}, {}]}}", spot.x, spot.y))
                            ->GetComponent<HealthSystem>());
    }
    RunFor(20);
    // One broken prop is enough, as 20 s need not take him to all corners. An empty reference
    // counts as broken, because a smashed prop may already be gone.
    EXPECT_TRUE(std::ranges::any_of(props, [](const Ref<HealthSystem>& prop) { return !prop || prop->IsDead(); }));
}

TEST_F(MonkoTest, OutsideAnArenaHeHasNoCornersAndIsNeverReady) {
    StartFight("monko");
    // The parent is a plain object instead of an arena, so there are no corners to find.
    const Ref<Object> stray =
        Assets::LoadTemplate("templates/entities/boss").Instantiate({.parent = Spawn("name: Hall")});
    // The profile is set by hand in the next line, so the one the template would apply at the
    // start is switched off first.
    stray->GetComponent<EntityProfile>()->SetEntityAtStart(false);
    stray->GetComponent<EntityProfile>()->SetEntityProfileSO(&Assets::Load<BossProfileSO>("records/bosses/monko"));
    RunSeconds(1);
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "No hay esquinas disponibles!"), 1);
    EXPECT_FALSE(stray->GetComponent<MonkoBehaviour>()->IsReady);
    // Letting the game run on must not make the attack ready either.
    GameManager::Instance->StopGameLogic(false);
    EXPECT_FALSE(stray->GetComponent<MonkoBehaviour>()->IsReady);
}

TEST_F(MonkoTest, NothingOfHisRunOutlivesItsInterruption) {
    for (const std::string_view how : INTERRUPTIONS) {
        // At this health he shoots for 5 s per corner, so the cuts fall in the middle of a burst
        // and around its end.
        for (const float after : {1.0f, 5.0f}) {
            FaceBoss("monko", 0.9f, {0, 0});
            // Keeps hold of this boss through the interruption; the reference tests as false once
            // he is gone.
            const Ref<BossEntity> monko = boss;
            Attack<MonkoBehaviour>()->TriggerBehaviour();
            ASSERT_TRUE(RunUntil([&] { return monko->EntityAnimator()->GetBool("IsShooting"); }, 10));
            RunSeconds(after);
            Interrupt(how);
            // Put in idle before the wait, so that what is found afterwards is left over from the
            // old run and not the start of a new one.
            if (monko && !monko->GetHealthSystem()->IsDead()) monko->GetEntityAI()->SetIdle();
            RunSeconds(0.5f);

            const std::string context = fmt::format("{} {} s into his shooting", how, after);
            ExpectLeftClean(monko, context);
            if (!monko || monko->GetHealthSystem()->IsDead()) continue;
            EXPECT_FALSE(monko->EntityAnimator()->GetBool("IsShooting")) << context;
            EXPECT_TRUE(Attack<MonkoBehaviour>()->IsReady) << context;
        }
    }
}

}  // namespace
}  // namespace duskar
