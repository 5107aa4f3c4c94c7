/*
 * Plays one boss through his attacks and checks their timing, the pooled objects they use, their
 * sound and their cooldowns. Most tests place him at a chosen share of his health, because that
 * decides how many throws, crosses or lasers he uses and how fast he is animated. They start
 * attacks directly instead of leaving the choice to his AI. The last ones check that death or an
 * interruption gives everything back.
 */
#include "ai/behaviours/abbadon/abbadon_counter_behaviour.h"
#include "ai/behaviours/abbadon/cross_bullet_behaviour.h"
#include "ai/behaviours/abbadon/fire_patterns_behaviour.h"
#include "ai/behaviours/abbadon/laser_fireball_behaviour.h"
#include "ai/behaviours/abbadon/throwing_fire_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/reference_so.h"
#include "entities/targeting/selection_target.h"
#include "framework/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

// Its helpers look at shared state, not at one attack: Beams lists every laser that the pool has
// lent out, whoever holds it.
class AbbadonTest : public InterruptedBossTest {
protected:
    void FaceAbbadon(float health = 1, Vec2 position = {4, 0}) { FaceBoss("abbadon", health, position); }

    static const BossProfileSO& Kind() { return Assets::Load<BossProfileSO>("records/bosses/abbadon"); }
    // The clip is looked up by number in the boss's record, so a change to the references there
    // must be matched here.
    static bool IsLaserHeard() { return IsHeard(UtilsClass::GetReference<const AudioClip*>(Kind(), 4)); }
    static std::vector<Ref<LineRenderer>> Beams() {
        std::vector<Ref<LineRenderer>> beams;
        for (const Ref<Object>& laser : InUse(PoolObject::Laser)) beams.push_back(laser->GetComponent<LineRenderer>());
        return beams;
    }
    Animator& Figure() const { return *boss->EntityAnimator(); }
};

TEST_F(AbbadonTest, HisRigAndAnimatorFitEachOther) {
    FaceAbbadon();
    // The names of the missing targets are streamed into the failure message.
    EXPECT_TRUE(Figure().MissingTargets().empty()) << fmt::format("{}", fmt::join(Figure().MissingTargets(), ", "));
    EXPECT_TRUE(Figure().GetObject().Find("SPR_RightArm/SPR_Rightfoot/SPR_RightHand"));
    EXPECT_TRUE(Figure().GetObject().Find("SPR_Body/SPR_LeftWing")->GetComponent<SpriteRenderer>()->GetSprite());
}

TEST_F(AbbadonTest, HeThrowsFireMoreOftenAndFasterTheMoreHeIsHurt) {
    struct Case {
        float health;
        int throws;
        float animationSpeed;
    };
    for (const auto [health, throws, speed] : {Case{1, 1, 1}, Case{0.9f, 2, 1}, Case{0.45f, 3, 2}}) {
        FaceAbbadon(health);
        ThrowingFireBehaviour& attack = *Attack<ThrowingFireBehaviour>();
        int volleys = 0;
        size_t flying = 0;
        const float seconds = Perform(attack, [&] {
            const size_t now = InUse(PoolObject::Rock).size();
            // A volley is counted when the number of rocks in use rises, so several rocks thrown
            // together count once. Following the number down again lets a later throw register
            // after earlier rocks have gone back.
            if (now > flying) ++volleys;
            flying = now;
        });
        EXPECT_EQ(volleys, throws) << health;
        // A fixed start and end surround the throws, and the animation speed shortens just the
        // throws: three at double speed take 0.5 + 3 * 0.75 / 2 + 0.3 = 1.925 s, less than the 2.3
        // s of two at normal speed.
        EXPECT_NEAR(seconds, 0.5f + throws * 0.75f / speed + 0.3f, 0.05f) << health;
        EXPECT_FLOAT_EQ(Figure().Speed(), speed) << health;
        EXPECT_FALSE(attack.IsReady);
        // The two waits bracket the cooldown: still running after 7.9 s, over by 8.1 s.
        RunSeconds(7.9f);
        EXPECT_FALSE(attack.IsReady);
        RunSeconds(0.2f);
        EXPECT_TRUE(attack.IsReady);
    }
}

TEST_F(AbbadonTest, HeRunsHisCornersFlingingMoreCrossesTheMoreHeIsHurt) {
    struct Case {
        float health;
        int crosses;
        float animationSpeed;
    };
    // Full health is left out because the number of crosses varies there; the next test covers it.
    // At 0.6 the expected time is 0.69 + 4 * 1.69 / 2 = 4.07 s.
    for (const auto [health, crosses, speed] : {Case{0.9f, 3, 1}, Case{0.6f, 4, 2}, Case{0.3f, 5, 2}}) {
        FaceAbbadon(health);
        CrossBulletBehaviour& attack = *Attack<CrossBulletBehaviour>();
        const Vec2 start = boss->GetObject().Position();
        const float sight = boss->GetEntityAI()->GetSelectionTarget()->FilterRadius();
        float widest = 0;
        const float seconds = Perform(
            attack, [&] { widest = std::max(widest, boss->GetEntityAI()->GetSelectionTarget()->FilterRadius()); });
        EXPECT_EQ(InUse(PoolObject::CrossBullet).size(), static_cast<size_t>(crosses)) << health;
        EXPECT_NEAR(seconds, 0.69f + crosses * 1.69f / speed, 0.05f) << health;
        EXPECT_GT(Distance(boss->GetObject().Position(), start), 2) << health;
        // He sees farther while he attacks, and his former sight radius must be back afterwards.
        EXPECT_FLOAT_EQ(widest, 28);
        EXPECT_FLOAT_EQ(boss->GetEntityAI()->GetSelectionTarget()->FilterRadius(), sight);
        EXPECT_FALSE(attack.IsReady);
        RunSeconds(8.1f);
        EXPECT_TRUE(attack.IsReady);
    }
}

TEST_F(AbbadonTest, AtFullHealthHeFlingsTwoOrThreeCrosses) {
    std::set<size_t> counts;
    for (int use = 0; use < 8; ++use) {
        FaceAbbadon();
        const float seconds = Perform(*Attack<CrossBulletBehaviour>());
        const size_t crosses = InUse(PoolObject::CrossBullet).size();
        counts.insert(crosses);
        // 0.69 s before the first, and 1.69 s from each to the next or to the end.
        EXPECT_NEAR(seconds, 0.69f + static_cast<float>(crosses) * 1.69f, 0.05f) << crosses;
    }
    // Passes when both counts have turned up over the eight uses and no other has.
    EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
}

TEST_F(AbbadonTest, BelowFortyPercentASecondLaserJoinsTheFirstForGood) {
    for (const auto& [health, lasers] : {std::pair{1.0f, 1}, {0.35f, 2}}) {
        FaceAbbadon(health);
        LaserFireballBehaviour& attack = *Attack<LaserFireballBehaviour>();
        size_t mostBeams = 0;
        size_t mostFalling = 0;
        bool heard = false;
        // The peaks are recorded during the attack, since by its end the beams must be gone again.
        Perform(attack, [&] {
            mostBeams = std::max(mostBeams, Beams().size());
            mostFalling = std::max(mostFalling, InUse(PoolObject::AirBullet).size());
            heard = heard || IsLaserHeard();
        });
        EXPECT_EQ(mostBeams, static_cast<size_t>(lasers)) << health;
        EXPECT_GT(mostFalling, 0u) << health;
        EXPECT_TRUE(heard);
        EXPECT_EQ(attack.TwoLasers(), lasers == 2);
        EXPECT_TRUE(Beams().empty());
        EXPECT_FALSE(IsLaserHeard());
        RunSeconds(4.3f);
        EXPECT_TRUE(attack.IsReady);
    }
}

// Follows one pattern by the clock: marked lines at 0.5 s, no harm up to 2 s, fire by 2.3 s, all
// beams gone by 6.8 s and the attack ready again by 11.7 s.
TEST_F(AbbadonTest, APatternWarnsForTwoSecondsAndThenBurnsForFour) {
    FaceAbbadon();
    FirePatternsBehaviour& attack = *Attack<FirePatternsBehaviour>();
    attack.TriggerBehaviour();
    RunSeconds(0.5f);
    ASSERT_FALSE(attack.Beams().empty());
    // The player steps onto a marked line.
    const std::vector<Vec2>& line = attack.Beams().front()->Points();
    // Halfway between the first two points of the beam, so the player is sure to stand on the line
    // and not merely near it.
    GetPlayer()->GetObject().SetPosition(Lerp(line[0], line[1], 0.5f));
    RunSeconds(1.5f);
    EXPECT_EQ(DamageTaken(), 0);
    EXPECT_FALSE(attack.OnEndBehaviour);

    RunSeconds(0.3f);
    // The attack counts as ended once the lines catch fire, although its beams go on burning and
    // hurting.
    EXPECT_TRUE(attack.OnEndBehaviour);
    EXPECT_TRUE(IsLaserHeard());
    EXPECT_GE(DamageTaken(), 8);
    // Each hit costs 8, and more than one may have landed by now, so the total is checked as a
    // multiple.
    EXPECT_EQ(DamageTaken() % 8, 0);

    // The beams go out 4.19 s after they caught fire, and take 0.39 s to shrink away.
    RunSeconds(4.5f);
    // The attack's own list and the pool's are checked separately, as a beam could leave one and
    // stay in the other.
    EXPECT_TRUE(attack.Beams().empty());
    EXPECT_TRUE(Beams().empty());
    EXPECT_FALSE(IsLaserHeard());
    EXPECT_FALSE(attack.IsReady);
    RunSeconds(4.9f);
    EXPECT_TRUE(attack.IsReady);
}

TEST_F(AbbadonTest, WhoeverStrikesHimFromCloseByIsBlownBack) {
    FaceAbbadon(1, {2, 0});
    const Vec2 before = GetPlayer()->GetObject().Position();
    boss->GetHealthSystem()->Damage(1, {});
    RunSeconds(0.05f);
    // The blow has a short delay, so the player has not moved yet just after the strike.
    EXPECT_EQ(GetPlayer()->GetObject().Position(), before);
    RunSeconds(0.5f);
    // The boss stands to the player's right, so being blown back means a smaller x. The push
    // itself costs no health.
    EXPECT_LT(GetPlayer()->GetObject().Position().x, before.x - 0.3f);
    EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(AbbadonTest, OutsideAnArenaHisCornersAndPatternsAreNeverReady) {
    StartFight("abbadon");
    // The parent is a bare object with none of an arena's corners or patterns, which both attacks
    // look for.
    const Ref<Object> stray =
        Assets::LoadTemplate("templates/entities/boss").Instantiate({.parent = Spawn("name: Hall")});
    stray->GetComponent<EntityProfile>()->SetEntityAtStart(false);
    stray->GetComponent<EntityProfile>()->SetEntityProfileSO(&Kind());
    // Each attack must report its lack exactly once.
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "No hay esquinas disponibles!"), 1);
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "No hay patrones disponibles!"), 1);
    RunSeconds(1);
    EXPECT_FALSE(stray->GetComponent<CrossBulletBehaviour>()->IsReady);
    EXPECT_FALSE(stray->GetComponent<FirePatternsBehaviour>()->IsReady);
    // This call must not make the attacks ready either, so both are checked again after it.
    GameManager::Instance->StopGameLogic(false);
    EXPECT_FALSE(stray->GetComponent<CrossBulletBehaviour>()->IsReady);
    EXPECT_FALSE(stray->GetComponent<FirePatternsBehaviour>()->IsReady);
}

TEST_F(AbbadonTest, HisLasersGoBackToTheirPoolWithHim) {
    FaceAbbadon(0.3f);
    Attack<LaserFireballBehaviour>()->TriggerBehaviour();
    RunSeconds(2);
    // Remembered before he dies, because afterwards the beams can no longer be found through the
    // list of lasers in use.
    const std::vector<Ref<LineRenderer>> his = Beams();
    ASSERT_EQ(his.size(), 2u);
    boss->GetHealthSystem()->KillEntity();
    // Either outcome will do: the boss object destroyed, or merely inactive.
    ASSERT_TRUE(RunUntil([&] { return !boss || !boss->GetObject().IsActive(); }));

    std::vector<Ref<Object>> taken;
    // Takes as many lasers as the pool's parent holds, so each one that came back is handed out. A
    // beam of his that is absent from those taken was not returned. The number is fixed before the
    // loop, as taking objects might change it.
    const size_t pooled = PoolManager::Instance->GetPoolParent(PoolObject::Laser)->Children().size();
    for (size_t i = 0; i < pooled; ++i) taken.push_back(PoolManager::Instance->GetPooledObject(PoolObject::Laser));
    for (const Ref<LineRenderer>& beam : his) EXPECT_TRUE(std::ranges::count(taken, &beam->GetObject()));
}

// Runs every kind of interruption against every attack. The number beside an attack is how many
// seconds it has run when the interruption comes: a pattern is still warning at 1 s and already
// burning at 3 s.
TEST_F(AbbadonTest, NothingOfAnAttackOutlivesItsInterruption) {
    const std::array<std::pair<std::string_view, float>, 6> attacks{{{"fire", 0.6f},
                                                                     {"crosses", 2},
                                                                     {"laser", 3},
                                                                     {"twin lasers", 3},
                                                                     {"pattern warning", 1},
                                                                     {"pattern burning", 3}}};
    for (const std::string_view how : INTERRUPTIONS) {
        for (const auto& [attack, after] : attacks) {
            // 0.3 lies below the forty percent at which the second laser joins, and 0.8 lies above
            // it.
            FaceAbbadon(attack == "twin lasers" ? 0.3f : 0.8f);
            // A reference of its own to this round's boss, tested before use below because an
            // interruption may destroy him.
            const Ref<BossEntity> abbadon = boss;
            if (attack == "fire") Attack<ThrowingFireBehaviour>()->TriggerBehaviour();
            if (attack == "crosses") Attack<CrossBulletBehaviour>()->TriggerBehaviour();
            if (attack.ends_with("lasers") || attack == "laser") Attack<LaserFireballBehaviour>()->TriggerBehaviour();
            if (attack.starts_with("pattern")) Attack<FirePatternsBehaviour>()->TriggerBehaviour();
            RunSeconds(after);
            Interrupt(how);
            RunSeconds(0.5f);

            const std::string context = fmt::format("{} during the {}", how, attack);
            EXPECT_TRUE(Beams().empty()) << context;
            EXPECT_FALSE(IsLaserHeard()) << context;
            EXPECT_TRUE(InUse(PoolObject::CrossBullet).empty()) << context;
            ExpectLeftClean(abbadon, context);
            // The pose and speed of the animator are checked just for a boss who is still alive.
            if (abbadon && !abbadon->GetHealthSystem()->IsDead()) {
                EXPECT_FLOAT_EQ(abbadon->EntityAnimator()->Speed(), 1) << context;
                EXPECT_FALSE(abbadon->EntityAnimator()->GetBool("IsLaser")) << context;
            }
        }
    }
}

}  // namespace
}  // namespace duskar
