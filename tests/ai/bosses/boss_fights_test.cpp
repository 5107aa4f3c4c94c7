#include <set>

#include "ai/bosses/interrupted_boss_test.h"
#include "ai/enemy_ai.h"
#include "entities/health/health_system.h"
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

}  // namespace
}  // namespace duskar
