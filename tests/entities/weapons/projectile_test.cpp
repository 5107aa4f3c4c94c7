/*
 * Fires single projectiles and throws weapons, then follows them until they hit, burst, miss or
 * return. Many tests call the gun's shooting methods directly, which hands back the projectile to
 * watch, while parries and throws go through the key. Projectiles return to a shared pool and are
 * used again, so several checks concern what must not leak from one flight into the next. Targets
 * start with 20 health, and damage is read from what they have left.
 */
#include "dungeon/pickups/interactable_weapon.h"
#include "entities/projectiles/projectile_impact.h"
#include "weapon_test.h"

namespace duskar {
namespace {

using ProjectileTest = WeaponTest;

// No push, so a struck target stays in its place for the rest of the test.
constexpr std::string_view PLAIN_SHOT = "baseDamage: 7, speed: 10, pushArguments: {duration: 0}";

TEST_F(ProjectileTest, AShotKeepsItsLaunchDamageSparesFriendsAndPiercesOnce) {
    Arm(Weapon("ranged/flintlock", PLAIN_SHOT));
    Gun().IncreaseDamageMultiplier(AttackType::General, 0.5f, true);
    Gun().SetBulletCanGoThroughEnemies(true);
    const auto friendly = SpawnTarget({.position = {2, 0}, .team = TeamEnum::Player});
    const auto first = SpawnTarget({.position = {4, 0}});
    const auto second = SpawnTarget({.position = {5.5f, 0}});
    const auto third = SpawnTarget({.position = {7, 0}});

    Gun().ShootBullet({1, 0}, PoolObject::Projectile);
    // Raised after the launch, this must not reach the shot in the air, which keeps 7 x 1.5 =
    // 10.5, cut to 10.
    Gun().IncreaseDamageMultiplier(AttackType::General, 5, true);
    RunSeconds(1);
    EXPECT_EQ(friendly->Health(), 20);
    EXPECT_EQ(first->Health(), 10);
    EXPECT_EQ(second->Health(), 10);
    // At speed 10 the shot could reach x = 7 within the second. The third target is unhurt because
    // the shot passes through one enemy and ends in the next; the friend in front uses up nothing.
    EXPECT_EQ(third->Health(), 20);
}

TEST_F(ProjectileTest, APlantIsShotThroughAndACrateStopsTheShot) {
    Arm(Weapon("ranged/flintlock", "baseDamage: 2, speed: 10, pushArguments: {duration: 0}"));
    for (const auto& [prop, passes] :
         {std::pair{"templates/props/decoration", true}, {"templates/props/breakable", false}}) {
        const Ref<HealthSystem> cover =
            Assets::LoadTemplate(prop).Instantiate({.position = Vec2(2, 0)})->GetComponent<HealthSystem>();
        const auto behind = SpawnTarget({.position = {4, 0}});

        Gun().ShootBullet({1, 0}, PoolObject::Projectile);
        RunSeconds(1);
        // A plant falls to the first hit.
        EXPECT_TRUE(!cover || cover->Health() < cover->MaxHealth()) << prop;
        EXPECT_EQ(behind->Health() < 20, passes) << prop;
        // Both rounds use the same two spots, so whatever is left standing would get in the way of
        // the next shot. The plant may already be gone, hence the check.
        if (cover) cover->GetObject().Destroy();
        behind->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(ProjectileTest, TheFastestShotEndsOnAWallWithAnImpactThatPasses) {
    Arm(Weapon("ranged/musket"));
    // The musket keeps its own speed here. A shot that fast covers a long way in one frame, and
    // must still stop at the wall near x = 9 instead of skipping past it.
    const Ref<BaseProyectile> shot = Gun().ShootBullet({1, 0}, PoolObject::Projectile);
    ASSERT_TRUE(RunUntil([&] { return !shot->IsInFlight(); }, 1));

    const auto impact = PoolManager::Instance->GetObject().GetComponentInChildren<ProjectileImpact>();
    EXPECT_NEAR(impact->Position().x, 9, 0.6f);
    RunSeconds(0.5f);
    EXPECT_FALSE(impact->GetObject().IsActive());
}

TEST_F(ProjectileTest, ARockBurstsOnceAndItsTimerSparesTheNextFlight) {
    Arm(Weapon("ranged/flintlock", "speed: 1"));
    const Ref<BaseProyectile> rock = Gun().ShootBullet({1, 0}, PoolObject::Rock);
    int releases = 0;
    rock->OnReleaseProjectile.Subscribe(rock.Get(), [&] { ++releases; });
    // This release is set for 0.5 s later. The direct one below bursts the rock first, and the
    // third call finds it already released, so subscribers hear of it once.
    rock->Release(0.5f, true);
    rock->Release();
    rock->Release();
    EXPECT_EQ(releases, 1);
    // The rock itself is no longer in flight; these ten are what the burst sent out.
    EXPECT_EQ(InFlight().size(), 10u);

    // The pool hands back the same rock. The timer left from its first flight would run out during
    // the next second and must not end this one. At speed 1 it meets no wall in that time.
    ASSERT_EQ(Gun().ShootBullet({1, 0}, PoolObject::Rock), rock);
    RunSeconds(1);
    EXPECT_TRUE(rock->IsInFlight());
}

TEST_F(ProjectileTest, AHomingShotSteersUntilItsTimeIsUpOrItsTargetIsGone) {
    struct Case {
        float timeFollowing;
        bool targetDies;
        bool hits;
    };
    // A following time of -1 sets no limit. With 0.2 s the steering is over before the target
    // moves at 0.3 s, and in the last case the target is switched off instead.
    for (const auto& [timeFollowing, targetDies, hits] :
         {Case{-1, false, true}, {0.2f, false, false}, {-1, true, false}}) {
        Arm(Weapon("homing/star_wand", fmt::format("startSpeed: 6, maxSpeed: 6, timeFollowing: {}", timeFollowing)));
        const auto target = SpawnTarget({.position = {4, 3}});
        GetPlayer()->SetLookTarget(&target->GetObject());
        Gun().DistanceShootBullet(Vec2(1), PoolObject::Projectile);
        RunSeconds(0.3f);
        // The target jumps to the other side of the aim line, so only a shot that is still
        // steering can hit it.
        target->GetObject().SetPosition({4, -3});
        target->GetObject().SetActive(!targetDies);
        RunSeconds(3);

        EXPECT_EQ(target->Health() < 20, hits) << timeFollowing;
        EXPECT_TRUE(InFlight().empty());
        target->GetObject().Destroy();
    }
}

TEST_F(ProjectileTest, OnlyABuffedSwingTowardAShotParriesIt) {
    Arm(Weapon("melee/sword", "dashArguments: {duration: 0}"));
    const Ref<GunBehaviour> shooter = SpawnShooter({8, 0}, Weapon("ranged/flintlock", PLAIN_SHOT));
    // Otherwise the player's facing could change by itself, and the look direction set in each
    // round would not hold.
    GetPlayer()->SetUpdateDirection(false);
    for (const auto& [buffed, facing, damage] : {std::tuple{false, 1, 7}, {true, -1, 7}, {true, 1, 0}}) {
        Gun().AddMeleeWallCollider(buffed);
        GetPlayer()->SetLookDirection(Vec2(facing, 0));
        // Health and shield are added up, so the damage counts whichever of them takes it.
        const int before = HealthAndShield();
        const Ref<BaseProyectile> shot = shooter->ShootBullet({-1, 0}, PoolObject::Projectile);
        // The swing must meet the shot close by: pressed too early, it would be over before the
        // shot came within reach.
        ASSERT_TRUE(RunUntil([&] { return shot->Position().x < 1.2f; }));
        Press(Key::Space);
        RunSeconds(0.6f);

        EXPECT_EQ(before - HealthAndShield(), damage);
        EXPECT_FALSE(shot->IsInFlight());
    }
}

TEST_F(ProjectileTest, ABoomerangStrikesBothWaysTurnsAtAWallAndIsCaught) {
    const WeaponObjectPtr boomerang =
        Arm(Weapon("thrown/boomerang", "baseDamage: 6, throwSpeed: 12, acceleration: 1, pushArguments: {duration: 0}"));
    const auto target = SpawnTarget();
    Press(Key::Space);
    EXPECT_FALSE(Gun().HasWeapon());

    RunSeconds(2);
    // Two strikes of 6, one on the way out and one on the way back, take 20 down to 8.
    EXPECT_EQ(target->Health(), 8);
    EXPECT_EQ(Gun().GetWeaponObject(), boomerang);
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(ProjectileTest, AStackLeavesTheHandWithItsLastThrowAndIsRecalledWhole) {
    const WeaponObjectPtr stack =
        Arm(Weapon("thrown/shuriken", "startAccumulations: 3, fireRate: 0.2, throwSpeed: 4, acceleration: 1"));
    // Three uses, thrown 0.25 s apart to clear the fire rate of 0.2 s. The weapon stays in hand
    // until the third is gone.
    for (const bool keepsIt : {true, true, false}) {
        Press(Key::Space);
        RunSeconds(0.25f);
        EXPECT_EQ(Gun().HasWeapon(), keepsIt);
    }

    Gun().ForceEquipThrowProjectile();
    EXPECT_EQ(Gun().GetWeaponObject(), stack);
    EXPECT_FALSE(Gun().HasInactiveWeapon());
    // The recall restores the full count on the same object. The cast to a reference throws if the
    // data is of another type.
    EXPECT_EQ(dynamic_cast<ThrowingWeaponData&>(*stack->Data()).RemainingUses(), 3);
}

TEST_F(ProjectileTest, ADeadPlayersBoomerangFallsToTheFloor) {
    Arm(Weapon("thrown/boomerang"), WeaponRarityType::Epic);
    Press(Key::Space);
    GetPlayer()->GetHealthSystem()->KillEntity();
    // With its owner dead, the boomerang cannot be caught. It has to become a pickup that keeps
    // its rarity, not vanish.
    ASSERT_TRUE(RunUntil([] { return InFlight().empty(); }));

    const auto fallen = PoolManager::Instance->GetObject().GetComponentInChildren<InteractableWeapon>();
    EXPECT_EQ(fallen->GetWeaponObject()->GetWeaponRarityType(), WeaponRarityType::Epic);
}

}  // namespace
}  // namespace duskar
