#include "dungeon/generation/loading_manager.h"
#include "entities/hazards/air_bullet.h"
#include "entities/hazards/cross_bullet.h"
#include "entities/hazards/drop_bullet.h"
#include "entities/hazards/explosion_effect.h"
#include "entities/hazards/fireball_floor_follower.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/pools/pool_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

/// The hazards of the bosses' attacks, taken from their pools as the attacks take them.
class HazardsTest : public ArenaTest {
protected:
    static const DistanceWeaponSO& Cannon() {
        const auto& goblin = Assets::Load<EntityProfileSO>("records/bosses/goblin");
        // Casts to a reference, so a first weapon of another kind throws here instead of passing a
        // null on.
        return dynamic_cast<const DistanceWeaponSO&>(*goblin.weaponList->GetItemList().at(0));
    }

    static Ref<AirBullet> DropAirBullet(Vec2 spot) {
        const auto bullet = PoolManager::Instance->GetPooledObject<AirBullet>(PoolObject::AirBullet);
        bullet->SetLightParams(Cannon()).SetBullet(spot, 0, Cannon(), 0.69f);
        return bullet;
    }

    // Adds up what is missing from health and shield, so it does not matter which of them took the
    // hit. It assumes that the player began full, and a shield that recovers lowers the result.
    int DamageToPlayer() const {
        const HealthSystem& health = *GetPlayer()->GetHealthSystem();
        return health.MaxHealth() + health.MaxShield() - health.Health() - health.Shield();
    }

    // A running total, so tests compare it with the value they read at their start.
    static int TntKills() {
        return StatisticsManager::Instance->GetStatistics(StatisticGroupType::General, "Enemies_Killed_With_TNT_MONKEY")
            ->statistic->StatisticCount();
    }
};

TEST_F(HazardsTest, AnAirBulletHurtsTheFirstOfThePlayersSideOnceAndNeverAnEnemy) {
    const auto pet = SpawnTarget({.position = {0.2f, 0}, .team = TeamEnum::Pet});
    const auto enemy = SpawnTarget({.position = {-0.2f, 0}});
    const Ref<AirBullet> bullet = DropAirBullet({0, 0});
    // From a height of 19 at 10.19 a second.
    RunSeconds(1.8f);
    // 19 / 10.19 is about 1.86 s, so at 1.8 s nothing has landed: no damage plus the pet's 20
    // health.
    EXPECT_EQ(DamageToPlayer() + pet->Health(), 20);
    RunSeconds(0.15f);
    // The sum leaves open which of the two was hit first. Had both been hurt it would be 12.
    EXPECT_EQ(DamageToPlayer() + (20 - pet->Health()), 6);
    EXPECT_EQ(enemy->Health(), 20);
    RunSeconds(0.2f);
    EXPECT_FALSE(bullet->GetObject().IsActive()) << "back in its pool 0.19 s after the impact";

    // Taken again, it falls and hurts afresh.
    const int before = DamageToPlayer() + (20 - pet->Health());
    // The pool has to hand back the very same bullet, or the second fall would prove nothing about
    // reuse.
    ASSERT_EQ(DropAirBullet({0, 0}), bullet);
    RunSeconds(2.1f);
    EXPECT_EQ(DamageToPlayer() + (20 - pet->Health()), before + 6);
}

TEST_F(HazardsTest, AnAirBulletRecalledBeforeItsReleaseFallsWholeInItsNextUse) {
    const Ref<AirBullet> bullet = DropAirBullet({5, 3});
    // Between the impact at 1.86 s and the release due at 2.05 s. That release would fall about
    // 0.15 s into the second use, well before the check at 0.5 s.
    RunSeconds(1.9f);
    // Recalled in the 0.19 s after its impact, and taken at once again.
    bullet->Release();
    ASSERT_EQ(DropAirBullet({0, 0}), bullet);
    // Set for this use alone; the last expectation finds the scale at 1 again once the bullet is
    // back.
    bullet->SetSize(1.5f, 1.5f);
    RunSeconds(0.5f);
    EXPECT_TRUE(bullet->GetObject().IsActive()) << "the first use's release never fires in the second";
    RunSeconds(1.5f);
    // The first use landed at (5, 3), away from the player, so these 6 come from the second alone.
    EXPECT_EQ(DamageToPlayer(), 6);
    RunSeconds(0.3f);
    EXPECT_FALSE(bullet->GetObject().IsActive());
    EXPECT_EQ(bullet->GetObject().LocalScale().x, 1) << "nor does its size";
}

TEST_F(HazardsTest, ATntBlastHitsEachNewcomerAndCountsEachOfItsKillsOnce) {
    const int killsBefore = TntKills();
    const auto near = SpawnTarget({.health = 30, .position = {5, 0}});
    const auto far = SpawnTarget({.health = 10, .position = {5.6f, 0}});
    // Both targets are inside the radius of 1, at distances 0 and 0.6. Ten damage leaves the near
    // one 20 of its 30 and kills the far one.
    ExplosionEffect& blast = ExplosionEffect::Spawn({5, 0}).SetDamage(10).SetRadius(1);
    RunSeconds(0.05f);
    EXPECT_EQ(near->Health(), 20);
    EXPECT_TRUE(far->IsDead());
    EXPECT_EQ(TntKills(), killsBefore + 1);

    // A newcomer hits everyone inside again, but within 0.19 s of the first hit that is absorbed, and the dead are
    // not counted twice.
    const auto late = SpawnTarget({.health = 10, .position = {4.5f, 0}});
    RunSeconds(0.05f);
    EXPECT_TRUE(late->IsDead());
    EXPECT_EQ(near->Health(), 20);
    EXPECT_EQ(TntKills(), killsBefore + 2);
    ASSERT_TRUE(RunUntil([&] { return !blast.GetObject().IsActive(); }, 1)) << "its animation releases it";

    // The next use of the same blast owes nothing to this one.
    const auto next = SpawnTarget({.health = 10, .position = {-5, 0}});
    // Three away from the new target with a radius of 0.5, so it should hit nobody. Damage to
    // anyone would come from what the first use left in the object.
    ExplosionEffect& again = ExplosionEffect::Spawn({-5, 3}).SetRadius(0.5f);
    EXPECT_EQ(&again, &blast);
    RunSeconds(0.5f);
    EXPECT_EQ(near->Health(), 20);
    EXPECT_EQ(next->Health(), 10);
    EXPECT_EQ(TntKills(), killsBefore + 2);
}

TEST_F(HazardsTest, AFloorFireBurnsOnceAndGoesOutWhenTheNextLevelIsMade) {
    const auto fire = PoolManager::Instance->GetPooledObject<FireballFloorFollower>(PoolObject::FireballFloorFollower);
    // Placed beside the player while it is still a warning; damage begins with InvokeExplosion.
    fire->SetFireball({});
    fire->SetWarningPosition({0, 0.5f});
    RunSeconds(1);
    EXPECT_EQ(DamageToPlayer(), 0) << "the warning does not hurt";
    fire->InvokeExplosion();
    RunSeconds(0.5f);
    EXPECT_GE(DamageToPlayer(), 5);
    const int burnt = DamageToPlayer();

    // Recalled while it burns, and taken again: the first fire's end never cuts the second short.
    fire->Release();
    // The recall takes a while to finish, so the test waits for it before asking the pool again.
    ASSERT_TRUE(RunUntil([&] { return !fire->GetObject().IsActive(); }, 2));
    ASSERT_EQ(PoolManager::Instance->GetPooledObject<FireballFloorFollower>(PoolObject::FireballFloorFollower), fire);
    fire->SetFireball({});
    // Far enough from the player that later damage cannot be this fire's.
    fire->SetWarningPosition({5, 0.5f});
    fire->InvokeExplosion();
    RunSeconds(1);
    EXPECT_TRUE(fire->GetObject().IsActive());

    // Raises the event directly in place of making a level, as the fire only has to answer to it.
    LoadingManager::Instance->OnGenerate.Raise();
    EXPECT_TRUE(RunUntil([&] { return !fire->GetObject().IsActive(); }, 1));
    // Leaves room for two more burns of 5 from the debuff.
    EXPECT_LE(DamageToPlayer(), burnt + 5 * 2) << "the fire debuff burns on, the fireball does not";
}

TEST_F(HazardsTest, ACrossTakenAgainGetsItsTwelveBulletsBackInFourArms) {
    // Hand and target stand 6 apart and away from the player at the origin, so the flight meets
    // nobody.
    const Ref<Object> hand = Spawn("name: Hand", {.parent = {}, .position = Vec2(6, 3), .active = {}});
    const Ref<Object> target = Spawn("name: Target", {.parent = {}, .position = Vec2(6, -3), .active = {}});
    const auto cross = PoolManager::Instance->GetPooledObject<CrossBullet>(PoolObject::CrossBullet);
    cross->SetCrossBullet(target, true, hand, 1);
    // In the hand for 0.69 s, flies for at most 2.19 s, scatters 0.19 s after it stops.
    RunSeconds(3.2f);
    const std::vector<Ref<DropBullet>> bullets = cross->GetObject().GetComponentsInChildren<DropBullet>();
    // Stops here on any other number, because the loop below divides the index by 3 to pick one of
    // four arms.
    ASSERT_EQ(bullets.size(), 12u);
    cross->DeleteCrossBullet();
    EXPECT_FALSE(cross->GetObject().IsActive());

    ASSERT_EQ(PoolManager::Instance->GetPooledObject<CrossBullet>(PoolObject::CrossBullet), cross);
    cross->SetCrossBullet(target, false, hand, 1);
    const std::array arms{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
    for (size_t i = 0; i < bullets.size(); ++i) {
        // Three bullets to an arm, 0.77 apart: bullet 4 is the second on the left arm, at (-1.54,
        // 0), and bullet 11 the last on the lower one, at (0, -2.31).
        const Vec2 expected = arms[i / 3] * 0.77f * static_cast<float>(i % 3 + 1);
        EXPECT_LT(Distance(Vec2(bullets[i]->GetObject().LocalPosition()), expected), 1e-4f) << i;
        EXPECT_EQ(bullets[i]->GetObject().LocalScale().x, 1) << i;
    }
    RunSeconds(1);
    EXPECT_LT(Distance(cross->GetObject().Position(), hand->Position()), 4) << "the old flight's end is forgotten";
}

TEST_F(HazardsTest, ACrossBulletHurtsAndPushesAStandingPlayerBackFromWhereTheyLook) {
    const Vec2 look(0, 1);
    GetPlayer()->SetLookDirection(look);
    // The cross's first bullet sits 0.77 to the right of its centre, on the player.
    const Ref<Object> hand = Spawn("name: Hand", {.parent = {}, .position = Vec2(-0.77f, 0), .active = {}});
    const auto cross = PoolManager::Instance->GetPooledObject<CrossBullet>(PoolObject::CrossBullet);
    // The hand is also the target, and 0.3 s is less than the 0.69 s spent in the hand, so the
    // cross stays where it is.
    cross->SetCrossBullet(hand, true, hand, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(DamageToPlayer(), 8) << "once, and the bullet is gone";
    const Vec2 moved = GetPlayer()->GetObject().Position();
    // The product with the look direction is the movement along it. Looking up, the player must
    // have gone down by more than 0.2.
    EXPECT_LT(moved.x * look.x + moved.y * look.y, -0.2f);
    cross->DeleteCrossBullet();
}

}  // namespace
}  // namespace duskar
