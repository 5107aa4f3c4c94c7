/*
 * Checks how loot tables choose and lay down items, first with small records made up for a test
 * and then with the game's own. Dropping from an object tries its tables one after another, while
 * dropping at a position lays a single table, either drawn by weight or named by type. The made-up
 * records use chances of 0 and 1 where the result must be certain, and many repeated drops where
 * only the odds can be checked. The last two tests walk through the records of every phase, in
 * normal and hard mode.
 */
#include <set>

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/loot/chest_so.h"
#include "dungeon/loot_test.h"
#include "dungeon/pickups/interactable_coin.h"
#include "dungeon/pickups/interactable_energy_orb.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/weapon_list.h"

namespace duskar {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// Both weapons are equally likely, as this kind of list carries no weights.
constexpr const char* SWORD_OR_BOW = R"({lootTableType: Weapon, poolObject: SelectableWeapon, itemListSO:
    {type: WeaponList, weapons: [records/weapons/melee/sword, records/weapons/ranged/bow]}})";

TEST(WeightedPick, FollowsTheWeightsAndNeverGivesAWeightlessItem) {
    // Turns the returned pointer into an index, so the pick must point into the vector itself and
    // not at a copy. Each number is its own weight, and -1 stands for no pick.
    const auto pick = [](const std::vector<float>& weights) {
        const float* picked = LootTableSO::SelectItemBasedOnChance(weights, std::identity());
        return picked ? picked - weights.data() : -1;
    };
    EXPECT_EQ(pick({}), -1);
    EXPECT_EQ(pick({0, 0}), -1);

    // With a weight this small, every other draw comes out at exactly zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    int lastOfThree = 0;
    for (int i = 0; i < 1000; ++i) {
        // A draw of zero must not stop at the weightless first item, nor may a draw equal to the
        // total run on to the last.
        ASSERT_EQ(pick({0, tiny, 0}), 1);
        lastOfThree += pick({1, 0, 3}) == 2;
    }
    // A weight of 3 out of 4 gives 750 of 1000 on average; 50 is over three standard deviations.
    EXPECT_NEAR(lastOfThree, 750, 50);
}

TEST_F(LootTest, ARingDropScattersEachSuccessfulTry) {
    const Ref<Object> source = Spawn("position: [6, 2]");
    // Thirty tries that succeed, thirty that cannot, and a potion table pointed at a list of
    // weapons. Only the coins may lie there afterwards.
    Loot(R"({lootTableType: Gold, poolObject: SelectableCoin, maxQuantity: 30},
            {lootTableType: PowerOrbs, poolObject: SelectablePowerOrb, maxQuantity: 30, individualChances: 0},
            {lootTableType: Healing, poolObject: SelectablePotion, itemListSO: records/weapons/lists/all})")
        .DropLoot(*source);
    RunSeconds(1);

    EXPECT_THAT(Lying<InteractableObject>(), SizeIs(30)) << "no orbs, and no potion from a list without any";
    for (const auto& coin : Lying<InteractableCoin>()) {
        EXPECT_EQ(coin->GetCoinType(), CoinType::Gold);
        EXPECT_THAT(Distance(coin->Position(), source->Position()), AllOf(Ge(0.499f), Le(1.191f)));
    }
}

TEST_F(LootTest, AFighterLeavesItsOwnWeaponAndAPropANewOne) {
    const Ref<Object> source = Spawn("position: [6, 2]");
    // Common can never be drawn and Epic is the only other choice, so a newly made weapon has to
    // be Epic.
    const LootTableSO& loot = Loot(SWORD_OR_BOW, "{rarity: Common, chances: 0}, {rarity: Epic, chances: 1}");
    // Passing null means a fighter without a weapon, which leaves nothing. Leaving the argument
    // out, as further down, means a prop, which gets a new weapon made.
    loot.DropLoot(*source, nullptr);
    EXPECT_THAT(Lying<InteractableWeapon>(), IsEmpty());

    // Neither the katana nor its rarity occurs in the record, so only handing over the very same
    // object can pass.
    const WeaponObjectPtr own = Weapon("melee/katana", WeaponRarityType::Rare);
    loot.DropLoot(*source, own);
    EXPECT_EQ(Lying<InteractableWeapon>().at(0)->GetWeaponObject(), own);

    SweepFloor();
    loot.DropLoot(*source);
    const WeaponObject& made = *Lying<InteractableWeapon>().at(0)->GetWeaponObject();
    EXPECT_TRUE(made.FromLoot());
    EXPECT_EQ(made.GetWeaponRarityType(), WeaponRarityType::Epic);
    EXPECT_EQ(made.GetRarityChanges(), made.Stats()->GetStatsRarityChanges(WeaponRarityType::Epic));
}

TEST_F(LootTest, ANewWeaponSeldomRepeatsACommonOneInTheHand) {
    const LootTableSO& loot = Loot(SWORD_OR_BOW);
    const auto repeatsIn640 = [&](WeaponRarityType rarity) {
        const WeaponObjectPtr held = Weapon("melee/sword", rarity);
        int repeats = 0;
        for (int i = 0; i < 640; ++i) {
            loot.DropLoot(FAR_AWAY, LootTableType::Weapon, held);
            // Compares the kind of weapon, not the object, so a sword of any rarity counts as a
            // repeat.
            repeats += Lying<InteractableWeapon>().at(0)->GetWeaponObject()->Stats() == held->Stats();
            SweepFloor();
        }
        return repeats;
    };
    // Ten in 640 is one in 64, the odds of six even draws in a row all giving the sword. The
    // margin accepts 1 to 19, so repeats must be rare but still happen.
    EXPECT_NEAR(repeatsIn640(WeaponRarityType::Common), 10, 9);
    // A rare weapon in the hand does not sway the draw, and the sword comes half the time.
    EXPECT_NEAR(repeatsIn640(WeaponRarityType::Rare), 320, 45);
}

TEST_F(LootTest, ADropAtAPositionLaysOneWholeTableOrSaysWhatIsMissing) {
    const LootTableSO& loot = Loot(R"({lootTableType: Silver, poolObject: SelectableCoin, individualChances: 0},
        {lootTableType: PowerOrbs, poolObject: SelectablePowerOrb, maxQuantity: 4, individualChances: 0.01})");
    // Here the chance weighs one table against another and is not tried for each item: four
    // separate tries at 0.01 would almost always lay nothing. The silver, with a weight of 0,
    // cannot be drawn.
    loot.DropLoot(FAR_AWAY);
    EXPECT_THAT(Lying<InteractableEnergyOrb>(), SizeIs(4));
    EXPECT_THAT(Lying<InteractableCoin>(), IsEmpty());

    loot.DropLoot(FAR_AWAY, LootTableType::Healing);
    ExpectError("no Healing table");
}

TEST_F(LootTest, EveryChestHasAllFourGiftsAndEveryWeaponCanBeFound) {
    std::set<const WeaponBaseSO*> findable;
    for (int i = 0; i < RUN_PHASES; ++i) {
        const ChestSO& chest = *DungeonPhaseManager::GetChestSO(static_cast<DungeonPhase>(i));
        for (const LootTableSO* loot : {chest.GetLootTableSO(), chest.LootTableSOHardMode()}) {
            using enum LootTableType;
            // Asks for each type once, and each must lay exactly one thing, which makes four on
            // the floor.
            for (const LootTableType type : {Weapon, Healing, Shield, Energy}) loot->DropLoot(FAR_AWAY, type);
            EXPECT_THAT(Lying<InteractableObject>(), SizeIs(4)) << loot->AssetPath();
            SweepFloor();
        }
        const ItemListSO& weapons = *chest.GetLootTableSO()->GetLootTable(LootTableType::Weapon)->itemListSO;
        // The cast to a reference throws if a chest's weapons are in a list without weights, so
        // such a record fails the test.
        for (const WeaponBaseWeight& entry : dynamic_cast<const WeaponWeightsList&>(weapons).weaponBaseWeightList) {
            // A weapon listed with no chance cannot come out of a chest and does not count as
            // found.
            if (entry.chances > 0) findable.insert(entry.weaponBaseSO);
        }
    }
    const auto& carried = Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList();
    // Holds in both directions: no carried weapon may be out of reach, and no chest may give one
    // that is not in the list. The set removes weapons found in several phases.
    EXPECT_THAT(findable, testing::UnorderedElementsAreArray(carried));
}

TEST_F(LootTest, EveryEnemyPaysEnoughForTheFirstPhaseToBuyACommonWeapon) {
    constexpr float ENEMIES_BEFORE_THE_FIRST_BOSS = 20;
    constexpr float COMMON_WEAPON_PRICE = 115;
    for (int i = 0; i < RUN_PHASES; ++i) {
        for (const auto* kind : DungeonPhaseManager::GetDungeon(static_cast<DungeonPhase>(i))->EnemiesProfiles()) {
            for (const LootTableSO* loot : {kind->lootTableSO, kind->lootTableHardModeSO}) {
                ASSERT_TRUE(loot) << kind->AssetPath();
                const LootTableSO::LootTable& silver = *loot->GetLootTable(LootTableType::Silver);
                // The most silver times the chance of each piece is the average per enemy. Twenty
                // enemies must bring 115, so each has to average at least 5.75: up to 10 pieces at
                // 0.6 would do, at 0.5 they would not.
                EXPECT_GE(silver.maxQuantity * silver.individualChances * ENEMIES_BEFORE_THE_FIRST_BOSS,
                          COMMON_WEAPON_PRICE);
            }
        }
    }
}

}  // namespace
}  // namespace duskar
