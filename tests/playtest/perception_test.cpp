/*
 * Checks what a simulated player knows of the shots, falling bullets and enemies around it, and
 * which way it steps aside. The newcomer learns of things a reaction time late and only if they
 * are on the screen, while a Perception with default settings knows all at once. Perception is
 * handed the time with each Look, so the tests run frames through Watch and check shortly before
 * and shortly after the reaction time has passed.
 */
#include "playtest/perception.h"

#include "ai/bodies/bot.h"
#include "ai/enemy_ai.h"
#include "entities/hazards/air_bullet.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/pools/pool_manager.h"
#include "platform/render/camera/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

// The tests look before and after this moment, at 0.1 or 0.2 s and again at 0.3 s, so another
// value means other waits too.
constexpr float REACTION = 0.25f;

class PerceptionTest : public ArenaTest {
protected:
    // Wide enough for a bandit 15 units to the right, beyond the edge of the screen.
    PerceptionTest() { arenaSize = {40, 10}; }

    void SetUp() override {
        ArenaTest::SetUp();
        // Shots and bandits may hit the player, whose position is read until the end of a test.
        GetPlayer()->GetHealthSystem()->SetInvulnerable(true);
    }

    /// Runs frames for that long, the newcomer looking at each.
    void Watch(float seconds) {
        // Counts 60 frames to a second, so 0.1 s is 6 frames. Rounding keeps a float error from
        // costing one of them.
        for (int frame = 0; frame < static_cast<int>(std::round(seconds * 60)); ++frame) {
            RunFrames();
            newcomer.Look(static_cast<float>(Time::Now()));
        }
    }

    /// A bandit that stands where it is put.
    Ref<EnemyAI> StandingBandit(Vec2 position) {
        // These frames are run without Watch, so the newcomer does not look during them.
        const Ref<EnemyAI> bandit = SpawnEnemy("plains/bandit", position);
        RunFrames(2);
        bandit->SetEnabled(false);
        return bandit;
    }

    /// The world point under the middle of a panel of the HUD.
    Vec2 Under(std::string_view root, std::string_view path) {
        const Ref<Object> panel = Scenes::FindNamed(root)->Find(path);
        // A hidden panel would cover nothing, and the test that relies on it would prove nothing.
        EXPECT_TRUE(panel && panel->IsActive()) << path;
        return Camera::Main()->ScreenToWorld(RectTransform::Of(*panel).ScreenRect().Center());
    }

    Perception newcomer{{.reactionSeconds = REACTION, .onScreenOnly = true}};
};

TEST_F(PerceptionTest, ANewcomerDodgesAShotOnlyOnceItHasSeenItForAReactionTime) {
    // An archer whose own bow is kept still, and a shot of its bow on its way to the player from three tiles off.
    const Ref<EnemyAI> archer = SpawnEnemy("plains/bandit_archer", {8, 3});
    RunFrames(2);
    archer->SetEnabled(false);
    const Ref<BaseProyectile> shot = PoolManager::Instance->GetPooledObject<BaseProyectile>(PoolObject::Projectile);
    shot->GetObject().SetPosition(Vec2(3, 0));
    shot->GetObject().SetActive(true);
    shot->SetProyectileParams(archer->GetBot(), archer->GetBot()->GetGunBehaviour()->GetWeaponObject(), Vec2(-1, 0));
    // With a shot at rest, the check below could not tell a late position from the present one.
    ASSERT_GT(shot->Speed(), 0);

    Watch(0.1f);
    EXPECT_TRUE(newcomer.Known().shots.empty());
    EXPECT_FALSE(newcomer.WayAside(GetPlayer()->Position()));

    // Now 0.3 s have passed in all, so the newcomer knows the world as it was 0.05 s after the
    // shot set off.
    Watch(0.2f);
    ASSERT_TRUE(shot->IsInFlight()) << "the shot must still be on its way";
    ASSERT_EQ(newcomer.Known().shots.size(), 1u);
    // Where it was a reaction time ago.
    EXPECT_NEAR(newcomer.Known().shots.front().position.x, 3 - shot->Speed() * (0.3f - REACTION), 0.15f);
    // The shot flies along x, so the way aside is a step of length 1 along y. Up and down are
    // equally good, hence the absolute value.
    const std::optional<Vec2> aside = newcomer.WayAside(GetPlayer()->Position());
    ASSERT_TRUE(aside);
    EXPECT_NEAR(std::abs(aside->y), 1, 0.01f) << "across the shot's way";

    // A shot going away is let be.
    shot->SetProyectileParams(archer->GetBot(), archer->GetBot()->GetGunBehaviour()->GetWeaponObject(), Vec2(1, 0));
    // Longer than the reaction time, so that the newcomer has learnt of the turn.
    Watch(0.3f);
    EXPECT_FALSE(newcomer.WayAside(GetPlayer()->Position()));
}

TEST_F(PerceptionTest, ANewcomerStepsOffTheMarkWhereABulletFallsOnceItHasSeenIt) {
    const Ref<EnemyAI> archer = SpawnEnemy("plains/bandit_archer", {8, 3});
    RunFrames(2);
    archer->SetEnabled(false);
    const Ref<AirBullet> bullet = PoolManager::Instance->GetPooledObject<AirBullet>(PoolObject::AirBullet);
    bullet->GetObject().SetActive(true);
    const auto* bow = archer->GetBot()->GetGunBehaviour()->GetWeaponObject()->StatsAs<DistanceWeaponSO>();
    ASSERT_TRUE(bow);
    // The mark lies 0.4 to the right of the player, so the way off it is to the left, with x close
    // to -1.
    const Vec2 mark = GetPlayer()->Position() + Vec2(0.4f, 0);
    bullet->SetLightParams(*bow).SetBullet(mark, 0, *bow, 0.69f);

    Watch(0.1f);
    EXPECT_FALSE(newcomer.WayAside(GetPlayer()->Position()));
    Watch(0.2f);
    // Once the bullet has landed there would be no mark left to step off.
    ASSERT_TRUE(bullet->GetObject().IsActive()) << "the bullet must still be falling";
    const std::optional<Vec2> aside = newcomer.WayAside(GetPlayer()->Position());
    ASSERT_TRUE(aside);
    EXPECT_LT(aside->x, -0.9f) << "away from the mark";
}

TEST_F(PerceptionTest, ANewcomerSeesEnemiesOnTheScreenOnlyAndAReactionTimeLate) {
    const Vec2 inView(3, 1);
    const Vec2 offScreen(15, 0);
    const Vec2 underMinimap = Under("Minimap", "Safe Area/Frame");
    const Vec2 underStatus = Under("HUD", "Safe/Status");
    // Otherwise the bandit put there would stand outside the room, and not be hidden by the panel
    // alone.
    ASSERT_LT(Distance(underMinimap, Vec2(0)), 12) << "the minimap must cover the arena's floor";
    const Ref<EnemyAI> seen = StandingBandit(inView);
    // Each of these three is hidden in its own way: beyond the edge, under the minimap and under
    // the status panel.
    StandingBandit(offScreen);
    StandingBandit(underMinimap);
    StandingBandit(underStatus);
    newcomer.Forget();

    // First 0.2 s, then 0.3 s in all: one check on either side of the reaction time.
    Watch(REACTION - 0.05f);
    EXPECT_TRUE(newcomer.Known().enemies.empty());
    Watch(0.1f);
    ASSERT_EQ(newcomer.Known().enemies.size(), 1u);
    EXPECT_EQ(newcomer.Known().enemies.front().entity.Get(), seen->GetBot().Get());

    // An old hand sees all four at once.
    Perception oldHand({});
    // A single look is enough, as the default settings have neither the delay nor the limit to the
    // screen.
    oldHand.Look(static_cast<float>(Time::Now()));
    EXPECT_EQ(oldHand.Known().enemies.size(), 4u);

    // One that falls is still known for a reaction time.
    seen->GetBot()->GetHealthSystem()->Damage(1000, {});
    // A death is noticed as late as an arrival: the bandit is still known after 0.2 s, and gone
    // after 0.3 s.
    Watch(REACTION - 0.05f);
    EXPECT_EQ(newcomer.Known().enemies.size(), 1u);
    Watch(0.1f);
    EXPECT_TRUE(newcomer.Known().enemies.empty());
}

}  // namespace
}  // namespace duskar
