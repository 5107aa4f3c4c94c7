/*
 * Checks the exploding monkey: the fuse starts when it begins to chase, and the blast comes when
 * it reaches the player, when the fuse burns out or when it is killed. The tests see the blast as
 * the monkey's Ref turning false and as health lost nearby.
 */
#include "ai/bodies/bot.h"
#include "ai/enemy_ai.h"
#include "entities/profile/reference_so.h"
#include "framework/audio/audio_manager.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class KamikazeTest : public ArenaTest {
protected:
    /// One that has just seen the player.
    Ref<EnemyAI> SpawnLit(Vec2 position) {
        const Ref<EnemyAI> monkey = SpawnEnemy("jungle/monkey_tnt", position);
        RunFrames();
        monkey->GetBot()->GetHealthSystem()->Damage(1, {});
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return monkey->IsChase(); }));
        return monkey;
    }

    int DamageToPlayer() const {
        const HealthSystem& health = *GetPlayer()->GetHealthSystem();
        return health.MaxHealth() + health.MaxShield() - health.Health() - health.Shield();
    }

    static bool IsFuseHeard() {
        const auto& kind = Assets::Load<EntityProfileSO>("records/enemies/jungle/monkey_tnt");
        const auto* fuse = UtilsClass::GetReference<const AudioClip*>(kind, 1);
        return static_cast<bool>(AudioManager::Instance->GetAudioSourceByClip(fuse));
    }
};

TEST_F(KamikazeTest, RunsUpToThePlayerAndBlowsUp) {
    const Ref<EnemyAI> monkey = SpawnLit({6, 0});
    EXPECT_TRUE(IsFuseHeard());
    // A limit of 2 is well below the five seconds of the fuse, so reaching the player must be what
    // sets it off.
    ASSERT_TRUE(RunUntil([&] { return !monkey; }, 2));
    RunSeconds(0.5f);
    EXPECT_EQ(DamageToPlayer(), 10);
    EXPECT_FALSE(IsFuseHeard());
}

TEST_F(KamikazeTest, TheFuseIsLitOnceAndBurnsForFiveSeconds) {
    const Ref<EnemyAI> monkey = SpawnLit({6, 0});
    monkey->GetBot()->StopEntityMovement(true);
    RunSeconds(2);
    // Entering Chase again must not relight the fuse: the monkey is still there at 4.9 seconds and
    // gone at 5.1, where a new fuse would last until about 7.
    monkey->SetState(EntityState::Chase);
    RunSeconds(2.9f);
    EXPECT_TRUE(monkey);
    RunSeconds(0.2f);
    EXPECT_FALSE(monkey);
}

TEST_F(KamikazeTest, OneThatIsKilledTakesItsNeighboursAlong) {
    const auto neighbour = SpawnTarget({.health = 10, .position = {6.8f, 0}});
    const Ref<EnemyAI> monkey = SpawnEnemy("jungle/monkey_tnt", {6, 0});
    RunFrames();
    monkey->GetBot()->GetHealthSystem()->Damage(99, {});
    RunSeconds(0.5f);
    EXPECT_TRUE(neighbour->IsDead());
    EXPECT_EQ(DamageToPlayer(), 0);
}

}  // namespace
}  // namespace duskar
