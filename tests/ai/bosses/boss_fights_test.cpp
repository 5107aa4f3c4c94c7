#include <functional>
#include <set>
#include <span>

#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "entities/health/health_system.h"
#include "platform/animation/animator.h"
#include "platform/assets/registry.h"
#include "platform/engine.h"

namespace duskar {
namespace {

/// A fight left to the boss's own AI, against a player who stands in the middle of the arena and does not die.
class BossFightsTest : public InterruptedBossTest {
protected:
    /// The attacks that the AI started within that time, by their class.
    std::set<std::string> AttacksWithin(std::string_view boss, float seconds) {
        StartFight(boss);
        PlayerPart<HealthSystem>()->SetInvulnerable(true);
        std::set<std::string> started;
        for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
            // A counter is never picked, and is left unended between its answers.
            for (const auto& attack : this->boss->GetObject().GetComponents<EntityBehaviour>()) {
                if (!attack->OnEndBehaviour && !dynamic_cast<CounterBehaviour*>(attack.Get()))
                    started.insert(Engine::Current().Classes().Find(typeid(*attack))->name);
            }
            RunFrames();
        }
        return started;
    }

    /// An animator parameter, and the pose that it must bring.
    struct Cue {
        std::string_view boss;
        std::string_view parameter;
        bool isTrigger;
        std::string_view state;
    };

    /// Faces each cue's boss, lets `leadIn` give what must come before the cue, gives it and expects its pose.
    void ExpectEachCueShows(std::span<const Cue> cues, const std::function<void(Animator&, const Cue&)>& leadIn) {
        for (const Cue& cue : cues) {
            FaceBoss(cue.boss);
            Animator& animator = *this->boss->EntityAnimator();
            EXPECT_TRUE(animator.MissingTargets().empty()) << cue.boss;
            leadIn(animator, cue);
            cue.isTrigger ? animator.SetTrigger(cue.parameter) : animator.SetBool(cue.parameter, true);
            RunFrames(3);
            EXPECT_EQ(animator.StateName(), cue.state) << cue.boss << " " << cue.parameter;
        }
    }
};

TEST_F(BossFightsTest, TheGolemUsesEachOfItsAttacks) {
    EXPECT_EQ(AttacksWithin("golem", 120), (std::set<std::string>{"AttractionBehaviour", "MeleeBehaviour",
                                                                  "SpikesBurstBehaviour", "ThrowingRockBehaviour"}));
}

TEST_F(BossFightsTest, AbbadonUsesEachOfHisAttacks) {
    EXPECT_EQ(AttacksWithin("abbadon", 120),
              (std::set<std::string>{"CrossBulletBehaviour", "FirePatternsBehaviour", "LaserFireballBehaviour",
                                     "ThrowingFireBehaviour"}));
}

/// Each cue that an attack gives the animator shows in a pose of its own.
TEST_F(BossFightsTest, EveryCueOfTheirAttacksShows) {
    const std::array<Cue, 9> cues{{
        {"golem", "Attack", true, "Slam"},
        {"golem", "SpikesBurst", true, "Stamp"},
        {"golem", "Attraction", true, "Pull"},
        {"golem", "Throwing", true, "Hurl"},
        {"abbadon", "Balas", true, "Hurl"},
        {"abbadon", "CrossLeft", true, "Fling"},
        {"abbadon", "Laser", true, "Beam"},
        {"abbadon", "LaserDoble", false, "TwinBeam"},
        {"abbadon", "StartPattern", true, "Rise"},
    }};
    ExpectEachCueShows(cues, [](Animator& animator, const Cue& cue) {
        // The held poses last while their attacks hold them.
        animator.SetBool("IsAttraction", true);
        animator.SetBool("IsLaser", true);
        if (cue.parameter == "LaserDoble") animator.SetTrigger("Laser");
    });
}

/// What ends a held pose lets it go.
TEST_F(BossFightsTest, HeldPosesEndWithTheirCues) {
    FaceBoss("golem");
    Animator& golem = *boss->EntityAnimator();
    golem.SetTrigger("Attraction");
    golem.SetBool("IsAttraction", true);
    RunSeconds(1);
    golem.SetBool("IsAttraction", false);
    RunSeconds(1);
    EXPECT_EQ(golem.StateName(), "Idle");

    FaceBoss("abbadon");
    Animator& abbadon = *boss->EntityAnimator();
    abbadon.SetTrigger("StartPattern");
    RunSeconds(1);
    abbadon.SetTrigger("EndPattern");
    RunFrames(3);
    EXPECT_EQ(abbadon.StateName(), "Release");
    abbadon.SetTrigger("Laser");
    abbadon.SetBool("IsLaser", true);
    RunSeconds(1);
    abbadon.SetTrigger("EndLaser");
    abbadon.SetBool("IsLaser", false);
    RunSeconds(1);
    EXPECT_EQ(abbadon.StateName(), "Idle");
}

TEST_F(BossFightsTest, TheFirstFiveUseEachOfTheirAttacks) {
    EXPECT_EQ(AttacksWithin("dragon", 120), (std::set<std::string>{"DashBehaviour", "FireBreathBehaviour"}));
    EXPECT_EQ(AttacksWithin("goblin", 120),
              (std::set<std::string>{"AirBulletsBehaviour", "AroundAttackBehaviour", "AttackFrontBackBehaviour"}));
    EXPECT_EQ(AttacksWithin("knight", 120),
              (std::set<std::string>{"KnightCetroBehaviour", "KnightInvocationBehaviour"}));
    EXPECT_EQ(AttacksWithin("wizard", 120), (std::set<std::string>{"MageCombinationsBehaviour"}));
    EXPECT_EQ(AttacksWithin("monko", 30), (std::set<std::string>{"MonkoBehaviour"}));
}

TEST_F(BossFightsTest, EveryCueOfTheFirstFivesAttacksShows) {
    const std::array<Cue, 9> cues{{
        {"dragon", "IsPreparingCharging", false, "Paw"},
        {"dragon", "IsCharging", false, "Charge"},
        {"dragon", "Stun", true, "Dazed"},
        {"dragon", "Fire", false, "Breathe"},
        {"goblin", "Charge", true, "Charge"},
        {"knight", "Attack", true, "Smite"},
        {"knight", "Invoke", true, "Summon"},
        {"wizard", "ShowHand", true, "Sign"},
        {"monko", "IsShooting", false, "Shoot"},
    }};
    ExpectEachCueShows(cues, [this](Animator& animator, const Cue& cue) {
        // A charge leaves the pawing that ends a wind-up, and a daze follows a charge.
        if (cue.parameter == "IsCharging" || cue.parameter == "Stun") {
            animator.SetBool("IsPreparingCharging", true);
            RunFrames(3);
            animator.SetBool("IsPreparingCharging", false);
            RunFrames(3);
        }
        if (cue.parameter == "Stun") {
            animator.SetBool("IsCharging", true);
            RunFrames(3);
        }
    });
}

}  // namespace
}  // namespace duskar
