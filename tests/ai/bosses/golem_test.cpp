/*
 * Checks the golem's spikes, boulders, fists and the whirl that drags the player in. Damage,
 * distances and pooled objects are read while an attack runs under Perform, or after set waits
 * once it has been triggered. FaceGolem starts each fight, and the helpers for wind and pull look
 * at the sound and the scene rather than at the golem, so they still answer after his death.
 */
#include "ai/behaviours/golem/attraction_behaviour.h"
#include "ai/behaviours/golem/melee_behaviour.h"
#include "ai/behaviours/golem/spikes_burst_behaviour.h"
#include "ai/behaviours/golem/throwing_rock_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/hazards/attraction_field.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"

namespace duskar {
namespace {

class GolemTest : public InterruptedBossTest {
protected:
    void FaceGolem(float health = 1, Vec2 position = {4, 0}) { FaceBoss("golem", health, position); }

    static bool IsWindHeard() { return IsHeard(AudioManager::GetAudioClip(ActionType::Wind_Rocky)); }

    // Searches the scene on each call and asks only whether a field's object is active, so a field
    // that is kept but switched off does not count.
    static bool IsPulling() {
        const std::vector<Ref<AttractionField>> fields = Scenes::FindComponents<AttractionField>();
        return std::ranges::any_of(fields, [](const auto& field) { return field->GetObject().IsActive(); });
    }

    float PlayerDistance() const { return Distance(GetPlayer()->GetObject().Position(), boss->GetObject().Position()); }
};

TEST_F(GolemTest, MoreRingsOfSpikesAndMoreBouldersTheMoreItIsHurt) {
    struct Case {
        float health;
        int rings;
        int throws;
    };
    for (const auto [health, rings, throws] : {Case{1, 1, 1}, Case{0.9f, 3, 2}, Case{0.45f, 4, 3}}) {
        FaceGolem(health);
        int ringsSeen = 0;
        size_t flying = 0;
        const float burst = Perform(*Attack<SpikesBurstBehaviour>(), [&] {
            const size_t now = InUse(PoolObject::Projectile).size();
            // A ring shows as a jump of more than 10 projectiles in one frame: from 0 to 11
            // counts, from 0 to 10 does not. The count is carried on each frame, so spikes that
            // vanish lower the mark for the next ring.
            if (now > flying + 10) ++ringsSeen;
            flying = now;
        });
        EXPECT_EQ(ringsSeen, rings) << health;
        // Each ring takes 1.19 s with 1 s between rings, so one ring gives 1.49 s, three give 5.87
        // s and four give 8.06 s.
        EXPECT_NEAR(burst, rings * 1.19f + (rings - 1) * 1 + 0.3f, 0.05f) << health;

        float largest = 0;
        const float throw_ = Perform(*Attack<ThrowingRockBehaviour>(), [&] {
            // The greatest size is kept over all frames and throws, since a boulder may be seen
            // before it is full grown.
            for (const Ref<Object>& rock : InUse(PoolObject::Rock)) largest = std::max(largest, rock->LocalScale().x);
        });
        EXPECT_NEAR(throw_, 0.5f + throws * 0.75f + 0.3f, 0.05f) << health;
        EXPECT_FLOAT_EQ(largest, 1.5f) << health;
    }
}

TEST_F(GolemTest, AfterSpikesItWalksOnAtItsOwnPace) {
    FaceGolem(0.45f);
    Perform(*Attack<SpikesBurstBehaviour>());
    EXPECT_FALSE(boss->IsStopped());
    // Guards against an attack that lets the golem go but leaves it with a changed speed.
    EXPECT_FLOAT_EQ(boss->CurrentSpeed(), Assets::Load<BossProfileSO>("records/bosses/golem").Speed());
}

TEST_F(GolemTest, ItsFistsLandOnWhoeverStandsInFront) {
    FaceGolem(1, {1.8f, 0});
    Attack<MeleeBehaviour>()->TriggerBehaviour();
    // The blow must not land at once: nothing by 0.05 s, and one hit of 9 by 0.35 s.
    RunSeconds(0.05f);
    EXPECT_EQ(DamageTaken(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(DamageTaken(), 9);
}

TEST_F(GolemTest, EveryFourthHitItTakesIsAnsweredWithItsFists) {
    FaceGolem(1, {1.8f, 0});
    for (int hit = 1; hit <= 8; ++hit) {
        // Each blow knocks the player back, who steps in again.
        GetPlayer()->GetObject().SetPosition(Vec2(0));
        // Clears any shield before each blow, so that it cannot take part of the damage counted
        // below.
        PlayerPart<HealthSystem>()->SetShield(0);
        boss->GetHealthSystem()->Damage(1, {});
        RunSeconds(0.5f);
        // The division drops the remainder before the product: hits 1 to 3 give 0, hits 4 to 7
        // give 9, and hit 8 gives 18.
        EXPECT_EQ(DamageTaken(), hit / 4 * 9) << "after hit " << hit;
    }
}

TEST_F(GolemTest, TheWhirlDragsThePlayerInForTenSecondsWhileTheGolemStandsFast) {
    FaceGolem(1, {4.5f, 0});
    const Vec2 golemAt = boss->GetObject().Position();
    Attack<AttractionBehaviour>()->TriggerBehaviour();
    RunSeconds(0.3f);
    // The golem stops first and the pull comes later, so the distance is measured only after this
    // stage.
    EXPECT_FALSE(IsPulling());
    EXPECT_TRUE(boss->IsStopped());

    const float before = PlayerDistance();
    RunSeconds(1);
    EXPECT_TRUE(IsPulling());
    EXPECT_TRUE(IsWindHeard());
    EXPECT_LT(PlayerDistance(), before - 1.5f);

    // Leaves room for the ten seconds of pull and what follows, after the 1.3 s already run. The
    // checks below make sense only once the attack has ended, hence the assertion.
    ASSERT_TRUE(RunUntil([&] { return Attack<AttractionBehaviour>()->OnEndBehaviour; }, 13));
    EXPECT_FALSE(IsPulling());
    EXPECT_FALSE(boss->IsStopped());
    // It is only jostled by the player it drew in.
    EXPECT_LT(Distance(boss->GetObject().Position(), golemAt), 0.6f);
}

TEST_F(GolemTest, APlayerWhoRunsFromTheWhirlGetsAway) {
    FaceGolem(1, {4.5f, 0});
    Attack<AttractionBehaviour>()->TriggerBehaviour();
    RunSeconds(0.5f);
    const float before = PlayerDistance();
    // The golem stands at x = 4.5, so running left leads straight away from it.
    Hold(Key::A);
    RunSeconds(2);
    Release(Key::A);
    EXPECT_GT(PlayerDistance(), before + 1);
}

TEST_F(GolemTest, NothingOfAnAttackOutlivesItsInterruption) {
    // Seconds from trigger to cut. The spikes are cut within the first ring's 1.19 s, the rock 0.1
    // s after its 0.5 s lead, and the fists before they land.
    const std::array<std::pair<std::string_view, float>, 4> attacks{
        {{"pull", 3}, {"spikes", 1}, {"rock", 0.6f}, {"fists", 0.05f}}};
    for (const std::string_view how : INTERRUPTIONS) {
        for (const auto& [attack, after] : attacks) {
            FaceGolem(0.45f);
            const Ref<BossEntity> golem = boss;
            if (attack == "pull") Attack<AttractionBehaviour>()->TriggerBehaviour();
            if (attack == "spikes") Attack<SpikesBurstBehaviour>()->TriggerBehaviour();
            if (attack == "rock") Attack<ThrowingRockBehaviour>()->TriggerBehaviour();
            if (attack == "fists") Attack<MeleeBehaviour>()->TriggerBehaviour();
            RunSeconds(after);
            Interrupt(how);
            RunSeconds(0.5f);

            const std::string context = fmt::format("{} during the {}", how, attack);
            // Pull and wind must be gone even when the golem died, so nothing is skipped here.
            // ExpectLeftClean passes over a dead boss by itself.
            EXPECT_FALSE(IsPulling()) << context;
            EXPECT_FALSE(IsWindHeard()) << context;
            ExpectLeftClean(golem, context);
        }
    }
}

}  // namespace
}  // namespace duskar
