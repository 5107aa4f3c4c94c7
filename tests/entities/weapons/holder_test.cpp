/*
 * Arms the player with weapons whose fields the tests fix, drives them with key presses and
 * simulated seconds, and checks the angles, speeds, damage, mana and kills that come out, and
 * which weapon is in hand. Shots live in the shared pool, so a test that counts them must clear or
 * outwait earlier ones. The timing tests depend on order: equip and buff first, then press or
 * hold, then run just past the moment in question. Later tests cover swaps, saved weapons, revival
 * and who gets the credit for a kill.
 */
#include "ai/bodies/bot.h"
#include "ai/pet_ai.h"
#include "entities/player/player_mana_system.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/ui/text/text.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "weapon_test.h"

namespace duskar {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class HolderTest : public WeaponTest {
protected:
    /// Fires once, and gives the angles of the volley.
    std::vector<float> FireVolley() {
        Press(Key::Space);
        std::vector<float> angles;
        for (const auto& projectile : InFlight()) angles.push_back(AngleOf(projectile->Direction()));
        // The volley is cleared once its angles are read, or the next call would count these shots
        // again. Sorting then makes the result independent of the order in which the pool lists
        // them.
        PoolManager::Instance->PoolCleaning();
        std::ranges::sort(angles);
        return angles;
    }

    // An empty hand gives an empty string, so a comparison with a name fails cleanly instead of
    // reading a missing weapon.
    std::string Hand() const { return Gun().HasWeapon() ? Gun().GetWeaponObject()->Stats()->weaponNameKey : ""; }
    std::string Holster() const {
        return Gun().HasInactiveWeapon() ? Gun().InactiveWeaponObject()->Stats()->weaponNameKey : "";
    }
    void Take(std::string_view name, WeaponRarityType rarity = WeaponRarityType::Common) {
        Gun().EquipWeapon(WeaponObject::Create(Weapon(name), rarity), true);
    }
};

// Legendary damage 2.9 becomes 2. Its Damage row names Fire, but the later Cost row names no
// debuff and the expected value leaves that field at its default, so the earlier debuff does not
// survive. Epic has one row, and its Acid stays. A rarity without rows gives default changes.
TEST_F(HolderTest, RarityRowsTruncateAndTheLastRowNamesTheDebuff) {
    const WeaponBaseSO* weapon = Weapon("melee/sword", R"(statsAffectsList: [
        {affectedStats: Damage, statsAffect: [{rarity: Legendary, extraValue: 2.9, debuffApply: Fire},
                                              {rarity: Epic, extraValue: 1, debuffApply: Acid}]},
        {affectedStats: Cost, statsAffect: [{rarity: Legendary, extraValue: 1}]}],
        dashArguments: {startSpeed: 10, acceleration: 40, decceleration: 100, duration: 0.1})");

    EXPECT_EQ(weapon->GetStatsRarityChanges(WeaponRarityType::Legendary),
              (RarityChanges{.damageIncreaser = 2, .orbCostDecreaser = 1}));
    EXPECT_EQ(weapon->GetStatsRarityChanges(WeaponRarityType::Epic).statsDebuffs, StatsDebuffs::Acid);
    EXPECT_EQ(weapon->GetStatsRarityChanges(WeaponRarityType::Rare), RarityChanges{});
    // The result equals the length of the dash: 10 x 0.1 + 40 x 0.1² / 2 = 1.2 while it
    // accelerates to 14, then 14² / (2 x 100) = 0.98 while it brakes, 2.18 in all.
    EXPECT_NEAR(weapon->GetDashArgsLevel(), 2.18f, 1e-4f);
}

TEST_F(HolderTest, ThePlayersGunTurnsTwentyTimesItsLagASecond) {
    Object& pivot = *Gun().GunTransform();
    // Starting from 0 leaves the full 90 degrees to go. With frames of 1/60 s the first step would
    // be 30 degrees.
    pivot.SetRotation(0);
    Gun().SetDir(Vec2(0, 1));
    RunFrames();
    // Each frame makes up frame time x 20 of the way left to go.
    EXPECT_NEAR(pivot.Rotation(), 90 * 20 * Time::Delta(), 0.01f);
}

TEST_F(HolderTest, AHeldTriggerFiresAtTheRateThatRarityAndBuffsLeave) {
    Arm(Weapon("ranged/flintlock", R"(fireRate: 0.5, manaCost: 2,
        statsAffectsList: [{affectedStats: FireRate, statsAffect: [{rarity: Rare, extraValue: 0.1}]}])"),
        WeaponRarityType::Rare);
    Gun().IncreaseExtraShootSpeed(0.2f, true);
    const int mana = PlayerPart<PlayerManaSystem>()->Mana();

    Hold(Key::Space);
    RunSeconds(1.1f);  // a shot at once, and one every 0.3 s
    // Shots at 0, 0.3, 0.6 and 0.9 s cost 2 mana each, and the next is not due until 1.2 s. At the
    // unchanged rate of 0.5 s there would be three.
    EXPECT_EQ(mana - PlayerPart<PlayerManaSystem>()->Mana(), 4 * 2);
}

TEST_F(HolderTest, VolleysFanOutEvenlyAndSingleShotsStrayLateInASeries) {
    Arm(Weapon("ranged/flintlock", R"(maxProjectile: 3, totalSpreadAngle: 30,
        statsAffectsList: [{affectedStats: Bullets, statsAffect: [{rarity: Rare, extraValue: 2}]}])"),
        WeaponRarityType::Rare);
    const auto near = [](float degrees) { return FloatNear(degrees, 0.01f); };
    // Rarity adds 2 to the 3 projectiles. Five shots leave four gaps in 30 degrees, so they stand
    // 7.5 degrees apart, with one on each edge.
    EXPECT_THAT(FireVolley(), ElementsAre(near(-15), near(-7.5f), near(0), near(7.5f), near(15)));

    Arm(Weapon("ranged/flintlock", "fireRate: 0.2, fireSpread: 10, shootsToMaxSpread: 3, secondsToRestartSpread: 1"));
    // Pauses of 0.3 s are longer than the fire rate of 0.2 s but shorter than the restart time of
    // 1 s, so the first four shots form one series: two go straight and two stray. The pause of
    // 1.1 s starts a new series, whose first shot is straight again.
    for (const auto& [pause, strays] :
         {std::pair{0.0f, false}, {0.3f, false}, {0.3f, true}, {0.3f, true}, {1.1f, false}}) {
        RunSeconds(pause);
        const float angle = FireVolley().at(0);
        EXPECT_EQ(angle != 0, strays);
        EXPECT_LE(std::abs(angle), 10);
    }
}

TEST_F(HolderTest, ASwingStrikesWithEveryBonusAndMustEndBeforeTheNext) {
    Arm(Weapon("melee/dagger", R"(baseDamage: 7, fireRate: 0, pushArguments: {duration: 0},
        statsAffectsList: [{affectedStats: Damage, statsAffect: [{rarity: Common, extraValue: 1}]}])"));
    Gun().IncreaseDamageMultiplier(AttackType::Melee, 0.5f, true);
    Gun().IncreaseDamageMultiplier(AttackType::General, 1, true);
    const int boost = GetPlayer()->GetHealthSystem()->GetEntityStats()->maxMeleeBoost;
    // The health of 200 leaves room for both strikes, since a dead target would hide the true sum.
    const auto enemy = SpawnTarget({.health = 200, .position = {0.9f, 0}});
    const auto friendly = SpawnTarget({.position = {0.5f, 0.5f}, .team = TeamEnum::Player});

    Hold(Key::Space);
    RunSeconds(0.35f);
    // The two multipliers combine as 1.5 x 2 = 3 and act on base damage plus boost, while the
    // rarity's 1 is added afterwards. With a boost of 3, a strike would do 3 x 10 + 1 = 31.
    // Although the fire rate is 0, only two strikes fit in 0.35 s, because a swing has to finish
    // first.
    EXPECT_EQ(200 - enemy->Health(), 2 * (3 * (7 + boost) + 1));
    EXPECT_EQ(friendly->Health(), 20);
}

TEST_F(HolderTest, AChargeFiresOnReleaseOrByItselfWhenFull) {
    const WeaponObjectPtr bow =
        Arm(Weapon("ranged/bow",
                   "baseDamage: 3, speed: 5, fireRate: 0.3, chargeTime: 1, extraChargeDamage: 5, extraChargeSpeed: 4"));
    Hold(Key::Space);
    RunSeconds(0.5f);
    EXPECT_TRUE(InFlight().empty());
    Release(Key::Space);
    RunFrames();
    // Half a charge adds half of each extra: 3 + 2.5 is cut to 5 damage, and 5 + 2 gives speed 7.
    // The speed has a tolerance because the charge grows frame by frame.
    EXPECT_EQ(bow->Damage(), 5);
    EXPECT_NEAR(InFlight().at(0)->Speed(), 7, 0.1f);

    // Two seconds are enough for the first arrow to leave the air, so that the first one in flight
    // below is the new one.
    RunSeconds(2);
    Hold(Key::Space);
    // The key stays down beyond the charge time of 1 s, so the shot leaves without a release and
    // with the full extras: 3 + 5 and 5 + 4.
    RunSeconds(1.1f);
    EXPECT_EQ(bow->Damage(), 8);
    EXPECT_FLOAT_EQ(InFlight().at(0)->Speed(), 9);

    RunSeconds(0.6f);
    // The key is still held here. Arrows already flying are removed before the cancel, so one
    // found a second later could only come from a charge that the cancel failed to stop.
    PoolManager::Instance->PoolCleaning();
    Gun().CancelShoot();
    RunSeconds(1);
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(HolderTest, WithoutManaThePlayerKicks) {
    Arm(Weapon("ranged/bow", "manaCost: 999"));
    const auto target = SpawnTarget({.position = {0.8f, 0}});
    Press(Key::Space);
    RunSeconds(0.1f);

    EXPECT_TRUE(InFlight().empty());
    const int boost = GetPlayer()->GetHealthSystem()->GetEntityStats()->maxMeleeBoost;
    // The damage is the melee boost alone; the bow's own damage plays no part in the kick.
    EXPECT_EQ(20 - target->Health(), boost);
}

TEST_F(HolderTest, TheLobbyShootsForFreeAndSavesWhatIsTaken) {
    // The phase has to be set before the arena is loaded again, since the running one was built
    // without it.
    arenaPhase = DungeonPhase::Counter;
    LoadArena();
    Take("ranged/musket", WeaponRarityType::Epic);
    EXPECT_THAT(FireVolley(), testing::SizeIs(1));
    EXPECT_EQ(PlayerPart<PlayerManaSystem>()->Mana(), PlayerPart<PlayerManaSystem>()->MaxMana());

    // A fresh arena builds a new player, so the musket and its rarity can only come from what was
    // saved.
    LoadArena();
    EXPECT_EQ(Hand(), "_MUSKET");
    EXPECT_EQ(Gun().GetWeaponObject()->GetWeaponRarityType(), WeaponRarityType::Epic);
    EXPECT_EQ(Holster(), "_SWORD");
    EXPECT_FALSE(Gun().HasOnlyMelee());

    // A saved key that matches no weapon must not leave the hand empty: loading falls back to the
    // sword, and the musket is gone.
    PlayerLoadedManager::Instance->GetPlayerData().SetWeaponActive("_NO_SUCH_WEAPON", 0);
    Gun().LoadWeapons();
    EXPECT_EQ(Hand(), "_SWORD");
    EXPECT_TRUE(Gun().HasOnlyMelee());
}

TEST_F(HolderTest, AThirdWeaponPutsTheOneInHandOnTheFloor) {
    Take("melee/spear");
    // With false as the last argument, the weapon in hand stays where it is.
    Gun().EquipWeapon(WeaponObject::Create(Weapon("ranged/bow")), false);
    EXPECT_EQ(Hand(), "_SPEAR");

    const WeaponObjectPtr spear = Gun().GetWeaponObject();
    Take("ranged/bow");
    EXPECT_EQ(Hand(), "_BOW");
    EXPECT_EQ(Holster(), "_SWORD");
    RunSeconds(1);
    Press(Key::E);
    // Comparing pointers shows that the spear picked up is the very object dropped, not a new one
    // of the same kind.
    EXPECT_EQ(Gun().GetWeaponObject(), spear);
}

TEST_F(HolderTest, TheNameOfTheWeaponDrawnRisesOverThePlayerAndGoes) {
    Take("ranged/bow");
    const Object& label = *GetPlayer()->GetObject().Find("WeaponLabel");
    // Q alternates between the two weapons. The second round also shows that a label which has
    // switched itself off comes back.
    for (const char* drawn : {"_SWORD", "_BOW"}) {
        Press(Key::Q);
        RunSeconds(0.2f);
        ASSERT_EQ(Hand(), drawn);
        EXPECT_TRUE(label.IsActive()) << drawn;
        EXPECT_EQ(label.Find("WeaponName")->GetComponent<Text>()->GetText(),
                  Gun().GetWeaponObject()->Stats()->ToString());
        RunSeconds(1.5f);
        EXPECT_FALSE(label.IsActive()) << "its animation switches it off once it has faded";
    }
}

TEST_F(HolderTest, ASwapDuringALungeWaitsForItsEndButNotForLong) {
    Take("melee/spear");
    // The waiting swap is dropped if the lunge lasts 1 s, and carried out after one of 0.1 s. The
    // long lunge must come first, because the second round also starts with the spear in hand.
    for (const auto& [lunge, hand] : {std::pair{1.0f, "_SPEAR"}, {0.1f, "_SWORD"}}) {
        GetPlayer()->DashEntity(DashArgs{1, 0, 100, lunge, 0});
        Press(Key::Q);
        EXPECT_EQ(Hand(), "_SPEAR");
        RunSeconds(1.5f);
        EXPECT_EQ(Hand(), hand);
    }
}

TEST_F(HolderTest, AVolleyThatLostItsWeaponFiresNothingAndFreesTheSwap) {
    Arm(Weapon("ranged/flintlock", "projectileDelay: 0.2"));
    Press(Key::Space);
    EXPECT_FALSE(Gun().CanSwitchGun());
    // The weapon changes while the shot is still waiting out its delay of 0.2 s. The run of 0.25 s
    // passes the moment at which it would have fired.
    Arm(Weapon("melee/sword"));
    RunSeconds(0.25f);
    EXPECT_TRUE(InFlight().empty());
    EXPECT_TRUE(Gun().CanSwitchGun());

    const Ref<GunBehaviour> archer = SpawnShooter({4, 0}, Weapon("ranged/flintlock", "projectileDelay: 0.2"));
    archer->Shoot();
    // The same must hold when the shooter itself is switched off during the delay.
    archer->GetObject().SetActive(false);
    RunSeconds(0.25f);
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(HolderTest, AKillAfterDeathIsCountedAndRevivesWithTheBuff) {
    Gun().SetReviveWithLastHit(true);
    Arm(Weapon("ranged/flintlock", "baseDamage: 50"));
    SpawnShooter({5, 0}, nullptr);
    Press(Key::Space);
    HealthSystem& health = *GetPlayer()->GetHealthSystem();
    // The player dies while the shot is under way, so the enemy, with 10 health against 50 damage,
    // falls after its killer. That late kill must still be counted and trigger the revival at full
    // health.
    health.KillEntity();
    RunSeconds(0.5f);

    EXPECT_FALSE(health.IsDead());
    EXPECT_EQ(health.Health(), health.MaxHealth());
    EXPECT_TRUE(Gun().HasRevive());
    EXPECT_EQ(StatisticsManager::Instance->InGameEnemiesKilled(), 1);
}

TEST_F(HolderTest, APetsKillsCountAsItsOwnAndOnlyEnemiesAndBossesCount) {
    const Ref<GunBehaviour> pet = SpawnPet("pup")->GetBot()->GetGunBehaviour();
    const auto count = [](const char* name) {
        return StatisticsManager::Instance->GetStatistics(StatisticGroupType::General, name)
            ->statistic->StatisticCount();
    };
    const auto kills = [] {
        return AchievementManager::Instance->GetAchievement("KILL_ENEMY_ONE_HUNDRED")->Data().currentValue;
    };
    // The achievement rises by one for any of the three types, while the statistics tell them
    // apart: an enemy, a boss, or neither. Totals carry over from round to round, hence the
    // differences.
    for (const auto& [type, enemies, bosses] : {std::tuple{"Enemy", 1, 0}, {"Boss", 0, 1}, {"NPC", 0, 0}}) {
        const int killsBefore = kills();
        const int enemiesBefore = count("Enemies_Killed_With_Pet");
        const int bossesBefore = count("Bosses_Killed_With_Pet");
        const int allBossesBefore = count("Bosses_Killed");
        const Ref<Object> victim = Spawn(fmt::format(R"(
use: templates/entities/enemy
components:
  EntityProfile: {{setEntityAtStart: false, entityType: {}}}
  EnemyAI: {{enabled: false}}
  HealthSystem: {{entityStats: {{maxHealth: 10}}}}
)",
                                                     type),
                                         {.parent = {}, .position = Vec2(3, 0), .active = {}});
        RunFrames();

        // The pet's gun is passed as the source of the damage, which is what ties the kill to the
        // pet. 50 damage is well over the victim's 10 health.
        victim->GetComponent<HealthSystem>()->Damage(50, pet);
        EXPECT_EQ(kills() - killsBefore, 1) << type;
        EXPECT_EQ(count("Enemies_Killed_With_Pet") - enemiesBefore, enemies) << type;
        EXPECT_EQ(count("Bosses_Killed_With_Pet") - bossesBefore, bosses) << type;
        EXPECT_EQ(count("Bosses_Killed") - allBossesBefore, bosses) << type;
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace duskar
