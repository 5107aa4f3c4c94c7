/*
 * Checks a boss with a sweeping beam, a counter to close blows, a pooled shot and a summoning. The
 * tests trigger a behaviour, or hit the boss, and then compare elapsed time, damage to the player,
 * pool contents, sounds and animator flags with the values for his health. The fixture finds the
 * beam's line and its sound through the references of his profile, so those helpers need a living
 * boss. Distance matters to the counter tests, which place him near the player or out of reach.
 */
#include <set>

#include "ai/behaviours/nigromante/laser_behaviour.h"
#include "ai/behaviours/nigromante/nigro_counter_behaviour.h"
#include "ai/behaviours/nigromante/nigromante_invocation_behaviour.h"
#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

using UtilsClass::GetReference;

// Kind, and with it Beam and IsBeamHeard, goes through the boss, so what is needed after his death
// has to be fetched beforehand.
class NigromanteTest : public InterruptedBossTest {
protected:
    const EntityProfileSO& Kind() const { return *boss->GetEntityProfile()->GetEntityProfileSO(); }

    /// The line that his beam is drawn with, which comes from the pool of lasers.
    Ref<Object> Beam() const {
        // Lines in the laser pool are told apart by their material. An inactive line is found too,
        // which lets the tests ask for the beam before and after it burns; with no match the
        // result is an empty reference.
        const MaterialPtr material = GetReference<MaterialPtr>(Kind(), 2);
        for (const Ref<Object>& line : PoolManager::Instance->GetPoolParent(PoolObject::Laser)->Children()) {
            if (line->GetComponent<LineRenderer>()->GetMaterial() == material) return line;
        }
        return {};
    }

    // True while some audio source is assigned to the beam's clip.
    bool IsBeamHeard() const {
        return static_cast<bool>(
            AudioManager::Instance->GetAudioSourceByClip(GetReference<const AudioClip*>(Kind(), 4)));
    }

    // The pause after each blow is long enough for an answer to land before the next one, so a
    // caller can tell which blow provoked it.
    void Hit(int times) {
        for (int hit = 0; hit < times; ++hit) {
            boss->GetHealthSystem()->Damage(1, {});
            RunSeconds(0.3f);
        }
    }
};

TEST_F(NigromanteTest, HisBeamGrowsThenSweepsLongerWhileHeIsUnhurt) {
    for (auto [health, sweep] : {std::pair{1.0f, 12.0f}, {0.9f, 8.0f}}) {
        FaceBoss("nigromante", health, {3, 0});
        LaserBehaviour& laser = *Attack<LaserBehaviour>();
        laser.TriggerBehaviour();
        RunSeconds(0.6f);
        EXPECT_TRUE(Beam()->IsActive());
        EXPECT_TRUE(IsBeamHeard());
        EXPECT_TRUE(boss->EntityAnimator()->GetBool("IsLaser"));
        EXPECT_EQ(DamageTaken(), 0) << "harmless while it grows";

        // Starts from the time already run above. The limit of 20 s stops the loop if the beam
        // never ends, and the timing check then fails.
        float seconds = 0.6f;
        while (!laser.OnEndBehaviour && seconds < 20) {
            RunFrames();
            seconds += Time::Delta();
        }
        // The 1.2 s are what the attack takes beyond its sweep, so it lasts 13.2 s at full health
        // and 9.2 s when he is hurt.
        EXPECT_NEAR(seconds, sweep + 1.2f, 0.1f) << health;
        EXPECT_FALSE(Beam()->IsActive());
        EXPECT_FALSE(IsBeamHeard());
        EXPECT_FALSE(boss->EntityAnimator()->GetBool("IsLaser"));
        EXPECT_FALSE(laser.IsReady);
        RunSeconds(3.1f);
        EXPECT_TRUE(laser.IsReady);
    }
}

TEST_F(NigromanteTest, HisBeamSweepsOverThePlayerForHalfItsHealth) {
    StartFight("nigromante", {3, 0});
    HealthSystem& player = *PlayerPart<HealthSystem>();
    // Taken before the maximum is raised to 1000, as the beam's damage is measured against the
    // player's ordinary health.
    const int half = player.MaxHealth() / 2;
    boss->GetEntityAI()->SetIdle();
    // With 1000 health and no shield the player outlives the sweep, and all damage shows as lost
    // health.
    player.ModifyMaxStat(BasicStatEnum::Health, 1000, false, true);
    player.SetHealth(1000);
    player.SetShield(0);
    RunFrames();

    Perform(*Attack<LaserBehaviour>());
    const int taken = 1000 - player.Health();
    EXPECT_GE(taken, half) << "a whole turn passes over the player";
    // Were the ordinary maximum 6, half would be 3 and the loss would have to lie between 3 and 9.
    // Damage on every frame of contact would go far beyond that.
    EXPECT_LE(taken, 3 * half) << "a sweep passes the player once or twice, not every frame";
}

TEST_F(NigromanteTest, ABeamCutShortLeavesNothingBurning) {
    for (const std::string_view how : INTERRUPTIONS) {
        FaceBoss("nigromante", 1, {3, 0});
        LaserBehaviour& laser = *Attack<LaserBehaviour>();
        // Held from before the attack, because the search needs his profile and he may be gone by
        // the time the line is checked.
        const Ref<Object> beam = Beam();
        laser.TriggerBehaviour();
        // Well inside the sweep, which lasts 12 s at full health.
        RunSeconds(3);
        CutShort(how);
        EXPECT_FALSE(beam->IsActive()) << how;
        EXPECT_FALSE(IsBeamHeard()) << how;
        if (how == "boss's death") {
            // The line is expected back in the pool once he has disappeared, not at the moment of
            // death. Asking the pool for a laser must then yield this same line.
            ASSERT_TRUE(RunUntil([&] { return !boss || !boss->IsActive(); }));
            EXPECT_EQ(PoolManager::Instance->GetPooledObject(PoolObject::Laser), beam)
                << "the line is back in its pool";
            continue;
        }
        EXPECT_TRUE(laser.IsReady && laser.OnEndBehaviour) << how;
        EXPECT_FALSE(boss->EntityAnimator()->GetBool("IsLaser")) << how;
        // He can turn towards his target again, so the beam no longer holds his direction.
        EXPECT_TRUE(boss->UpdateDirection()) << how;
        // Gives any delayed part of the attack time to light the beam again.
        RunSeconds(1);
        EXPECT_FALSE(beam->IsActive()) << how;

        Perform(laser);
        EXPECT_FALSE(beam->IsActive()) << "and it can be fired again";
    }
}

TEST_F(NigromanteTest, HisCapeLashesBackSoonerTheWorseHeIsHurt) {
    // The fewest and most hits that he takes before he answers.
    for (auto [health, fewest, most] : {std::tuple{1.0f, 4, 7}, {0.9f, 3, 5}, {0.7f, 2, 3}, {0.4f, 1, 1}}) {
        FaceBoss("nigromante", health, {2, 0});
        NigroCounterBehaviour& counter = *Attack<NigroCounterBehaviour>();
        int hits = 0;
        // The blow that provokes the answer is included in the count. Ten blows without an answer
        // end the loop and exceed each upper bound.
        while (DamageTaken() == 0 && hits < 10) {
            Hit(1);
            ++hits;
        }
        EXPECT_GE(hits, fewest) << health;
        EXPECT_LE(hits, most) << health;
        // Answering starts the count afresh.
        EXPECT_EQ(counter.AttackedCounter(), 0);
    }
}

TEST_F(NigromanteTest, HeCountsBlowsFromAfarButNeverAnswersThem) {
    // At this health a single near blow is answered, as the test above shows, so four unanswered
    // ones can only be put down to the distance.
    FaceBoss("nigromante", 0.4f, {6, 0});
    Hit(4);
    EXPECT_EQ(DamageTaken(), 0);
    EXPECT_EQ(Attack<NigroCounterBehaviour>()->AttackedCounter(), 4);
    // The blows counted so far are forgotten on a restart.
    CutShort("restart");
    EXPECT_EQ(Attack<NigroCounterBehaviour>()->AttackedCounter(), 0);
}

TEST_F(NigromanteTest, HisCapeBillowsAndTheBeamLeavesHisFlamingHand) {
    FaceBoss("nigromante");
    const Object& figure = boss->EntityAnimator()->GetObject();
    const Ref<Object> flame = figure.Find("SPR_LeftArm/SPR_LeftHand");
    EXPECT_EQ(boss->GetGunBehaviour()->GunTip(), flame);
    // The arm's place relative to its parent is noted before the shot, to show that firing doesn't
    // shift it.
    const Vec2 hand = figure.Find("SPR_LeftArm")->LocalPosition();
    boss->GetGunBehaviour()->DistanceShoot();
    RunFrames();
    ASSERT_FALSE(InUse(PoolObject::Projectile).empty());
    EXPECT_LT(Distance(InUse(PoolObject::Projectile).front()->Position(), flame->Position()), 0.3f);
    EXPECT_LT(Distance(figure.Find("SPR_LeftArm")->LocalPosition(), hand), 0.1f)
        << "a shot leaves his hand where it is";

    const SpriteRenderer& cape = *figure.Find("SPR_RightArm")->GetComponent<SpriteRenderer>();
    // Collects the distinct pictures shown over 60 frames; one that is shown again adds nothing,
    // so the size is the length of the cape's cycle.
    std::set<const Sprite*> frames;
    for (int frame = 0; frame < 60; ++frame) {
        frames.insert(cape.GetSprite().get());
        RunFrames();
    }
    EXPECT_EQ(frames.size(), 7u);
}

TEST_F(NigromanteTest, HisFirstMinionRisesWithoutAChant) {
    FaceBoss("nigromante");
    NigromanteInvocationBehaviour& summoning = *Attack<NigromanteInvocationBehaviour>();
    // The whole set is compared, so any further sound before the first minion appears fails the
    // test.
    EXPECT_EQ(HeardUntil(summoning, [&] { return !summoning.MinionsSummoned().empty(); }),
              std::set{AudioManager::GetAudioClips(ActionType::SpawnEnemies).at(1)});
}

TEST_F(NigromanteTest, HeRaisesSpidersAndGolemsAndFightsOnlyWhileTheyLive) {
    for (auto [health, minions, golems, rest] :
         {std::tuple{1.0f, 5u, 1, 6.0f}, {0.9f, 4u, 2, 3.0f}, {0.4f, 3u, 2, 3.0f}}) {
        FaceBoss("nigromante", health);
        NigromanteInvocationBehaviour& summoning = *Attack<NigromanteInvocationBehaviour>();
        // The time grows by 0.1 s per minion: 3.4 s for five, 3.3 s for four and 3.2 s for three.
        EXPECT_NEAR(Perform(summoning), 1 + 1.9f + 0.1f * static_cast<float>(minions), 0.3f);
        ASSERT_EQ(summoning.MinionsSummoned().size(), minions) << health;
        int golemCount = 0;
        for (const Ref<Object>& minion : summoning.MinionsSummoned()) {
            const std::string& kind = minion->GetComponent<EntityProfile>()->GetEntityProfileSO()->AssetPath();
            // The comparison adds 1 for a golem and 0 otherwise.
            golemCount += kind.find("golem") != std::string::npos;
            EXPECT_TRUE(kind.find("golem") != std::string::npos || kind.find("spider") != std::string::npos) << kind;
        }
        EXPECT_EQ(golemCount, golems) << health;
        // While his minions live he picks special attacks less often; the chance is back at 1 once
        // they are dead and the rest is over.
        EXPECT_FLOAT_EQ(boss->GetEntityAI()->EntityChancesBehaviour(), 0.4f);
        EXPECT_FALSE(summoning.IsReady);

        // Copied first, as the deaths may alter the list. The rest runs from here, and the two
        // waits check just before and just after its end: 5.9 s and 6.1 s for a rest of 6 s.
        for (const Ref<Object>& minion : std::vector(summoning.MinionsSummoned()))
            minion->GetComponent<HealthSystem>()->KillEntity();
        RunSeconds(rest - 0.1f);
        EXPECT_FALSE(summoning.IsReady) << health;
        RunSeconds(0.2f);
        EXPECT_TRUE(summoning.IsReady) << health;
        EXPECT_FLOAT_EQ(boss->GetEntityAI()->EntityChancesBehaviour(), 1);
    }
}

TEST_F(NigromanteTest, HisDeathEndsASummoningHalfWay) {
    FaceBoss("nigromante");
    NigromanteInvocationBehaviour& summoning = *Attack<NigromanteInvocationBehaviour>();
    summoning.TriggerBehaviour();
    RunSeconds(1.15f);
    // The number is stored before his death, since the behaviour may not outlive him. Minions
    // already raised stay, so the enemies in use must match it exactly a second later.
    const size_t raised = summoning.MinionsSummoned().size();
    EXPECT_LT(raised, 5u);
    CutShort("boss's death");
    RunSeconds(1);
    EXPECT_EQ(InUse(PoolObject::Enemy).size(), raised) << "no more come";
}

}  // namespace
}  // namespace duskar
