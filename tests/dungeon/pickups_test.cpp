/*
 * Plays out how loot on the dungeon floor reaches the player: coins and orbs fly over by
 * themselves, while potions and weapons wait to be chosen. The cases put something on the floor
 * through an enemy's death, a loot table or the object pool, let game time run so that the
 * player's selector can notice it, then act and read the outcome from the managers, the hands and
 * the statistics. Floor objects are pooled and come back under the same identity, so several cases
 * check that a used one neither pays nor offers its content twice.
 */
#include "ai/enemy_ai.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/loot_test.h"
#include "dungeon/pickups/interactable_coin.h"
#include "dungeon/pickups/interactable_energy_orb.h"
#include "dungeon/pickups/interactable_potion.h"
#include "dungeon/pickups/player_interaction.h"
#include "platform/storage/file_writer.h"
#include "platform/ui/text/text.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"

namespace duskar {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Adds the weapon and prompt helpers to the inherited loot fixture. Cases that need another phase
// set arenaPhase first and then call LoadArena, which builds the arena anew.
class PickUpTest : public LootTest {
protected:
    // Beside the player, who stands at the origin, and not on the very same spot.
    static constexpr Vec2 WITHIN_REACH{0.8f, 0};

    // Takes a floor weapon from the pool, fills it and lets LOOK_SECONDS pass, so that a press of
    // E straight after the call already finds it selected. The returned ref still names the same
    // pooled object after the weapon has been taken, which lets a case compare identities.
    Ref<InteractableWeapon> Lay(const WeaponObjectPtr& weapon) {
        const auto lying = PoolManager::Instance->GetPooledObject<InteractableWeapon>(PoolObject::SelectableWeapon);
        lying->SetSelectableWeaponParams(weapon, WITHIN_REACH, true);
        RunSeconds(LOOK_SECONDS);
        return lying;
    }

    static const LootTableSO& ChestLoot() { return Assets::Load<LootTableSO>("records/loot/chests/plains"); }
    // Needs an object with a child called Prompt, since the result of the search is used
    // unchecked.
    static bool ShowsPrompt(const Component& thing) { return thing.GetObject().Find("Prompt")->IsActive(); }
    static PlayerLoadedManager& Keeper() { return *PlayerLoadedManager::Instance; }
};

TEST_F(PickUpTest, WhatAnEnemyDropsWaitsAndThenIsSeenToFlyToThePlayer) {
    // Spending mana first leaves room below the maximum, so that the gain from the orbs can be
    // seen in full at the end.
    Mana().UseMana(100);
    const int mana = Mana().Mana();
    SpawnEnemy("plains/bandit", FAR_AWAY)->GetComponent<HealthSystem>()->KillEntity();
    RunSeconds(2);
    const int coins = std::ssize(Lying<InteractableCoin>());
    const int orbs = std::ssize(Lying<InteractableEnergyOrb>());
    // The product is zero if either kind is missing, so this one check demands at least one coin
    // and at least one orb.
    ASSERT_GT(coins * orbs, 0);
    EXPECT_EQ(CoinsManager::Instance->GetSilverInGame(), 0);

    const Ref<InteractableCoin> coin = Lying<InteractableCoin>().front();
    // Two units from where the enemy died: near enough to draw the drops in, but far enough that
    // the flight can be told from a pickup on the spot.
    GetPlayer()->GetObject().SetPosition(FAR_AWAY - Vec2(2, 0));
    ASSERT_TRUE(RunUntil([&] { return !coin->GetObject().IsActive(); }));
    // An inactive coin keeps its last position. Had it vanished where it lay, it would still be
    // about two units away instead of under half a unit.
    EXPECT_LT(Distance(coin->Position(), GetPlayer()->Position()), 0.5f);

    RunSeconds(1);
    // Each coin pays one silver and each orb four mana, so three orbs would lift the mana by 12.
    EXPECT_EQ(CoinsManager::Instance->GetSilverInGame(), coins);
    EXPECT_EQ(Mana().Mana(), mana + 4 * orbs);
    EXPECT_EQ(CountOf("Orbs_Collected"), orbs);
}

TEST_F(PickUpTest, ReusedCoinsAndOrbsPayOnceEachEvenAtThePlayersFeet) {
    // Gold and silver share one pool object, so a coin that paid silver on one pass can return as
    // gold on the next and must not keep its old kind.
    const LootTableSO& loot = Loot(R"({lootTableType: Gold, poolObject: SelectableCoin},
        {lootTableType: Silver, poolObject: SelectableCoin}, {lootTableType: PowerOrbs, poolObject: SelectablePowerOrb})");
    // Drops come faster than the player looks round, so an object returns before the selector has missed it.
    for (int i = 0; i < 60; ++i) {
        loot.DropLoot(Vec2(0), i % 2 ? LootTableType::Gold : LootTableType::Silver);
        loot.DropLoot(Vec2(0), LootTableType::PowerOrbs);
        RunFrames(4);
        // Coins and orbs are collected without being chosen, so they must not occupy the
        // selection, even when they lie right under the player.
        ASSERT_FALSE(GetPlayer()->GetObject().GetComponentInChildren<PlayerInteraction>()->HasSelection());
    }
    RunSeconds(2);
    EXPECT_THAT(Lying<InteractableObject>(), IsEmpty());
    // Of the 60 passes the 30 even ones drop silver and the 30 odd ones gold. That makes one
    // silver for each silver drop and ten gold for each gold drop, and a coin paid twice or lost
    // would shift these sums.
    EXPECT_EQ(CoinsManager::Instance->GetSilverInGame(), 30);
    EXPECT_EQ(CoinsManager::Instance->GetGoldInGame(), 300);
    EXPECT_EQ(CountOf("Orbs_Collected"), 60);
}

TEST_F(PickUpTest, APotionIsNamedAndDrunkOnceAtAPress) {
    struct Case {
        LootTableType type;
        const char* name;
        const char* statistic;
        std::array<int, 3> healthShieldMana;
    };
    // The numbers are what health, shield and mana read after drinking, from a start of 1, 0 and
    // 0. Healing lifts health from 1 to 21 and leaves the others alone, so a potion that touched
    // the wrong value would show.
    for (const Case& potion : {Case{LootTableType::Healing, "Health", "Life_Healed", {21, 0, 0}},
                               Case{LootTableType::Shield, "Shield", "Shield_Recovered", {1, 18, 0}},
                               Case{LootTableType::Energy, "Mana", "Orbs_Recovered", {1, 0, Mana().MaxMana()}}}) {
        // One point and not zero, so that the player is alive to drink. The reset is needed on
        // every pass because the potion before has changed one of the values.
        Health().SetHealth(1);
        Health().SetShield(0);
        Mana().UseMana(Mana().Mana());
        ChestLoot().DropLoot(WITHIN_REACH, potion.type);
        RunSeconds(1);
        const Ref<InteractablePotion> bottle = Lying<InteractablePotion>().at(0);
        ASSERT_TRUE(ShowsPrompt(*bottle));
        EXPECT_EQ(bottle->GetObject().GetComponentInChildren<Text>()->GetText(), potion.name);

        Press(Key::E);
        // A second selection of the same bottle, made directly because the press has already used
        // it. The values and the count of one below prove that it has no further effect.
        bottle->OnSelected(*GetPlayer());
        EXPECT_EQ((std::array{Health().Health(), Health().Shield(), Mana().Mana()}), potion.healthShieldMana);
        EXPECT_EQ(CountOf(potion.statistic), 1);
    }
    // Three drinks are counted although six selections were made.
    EXPECT_EQ(CountOf("Potions_Used"), 3);
}

TEST_F(PickUpTest, WithBothSlotsFullAFloorWeaponChangesPlacesWithTheHands) {
    const WeaponObjectPtr bow = Weapon("ranged/bow");
    const WeaponObjectPtr katana = Weapon("melee/katana", WeaponRarityType::Epic);
    // The first weapon laid down goes into a free slot. Only after that are both slots full, as
    // the exchanges below need.
    Lay(bow);
    // The book is brought up to date while the bow still lies on the floor, so the bow is Known
    // before it was ever in the hands.
    Keeper().SetCurrentBookWeapons();
    EXPECT_EQ(Keeper().GetBookWeaponType(bow->Stats()->weaponNameKey), BookWeaponType::Known);
    Press(Key::E);
    EXPECT_EQ(Hands().GetWeaponObject(), bow);

    Lay(katana);
    // Each pass relies on the one before: what was left on the floor is what the next press takes.
    // Katana for bow, bow for katana and katana for bow again show that the same floor object can
    // be exchanged repeatedly.
    for (const auto& [taken, left] : {std::pair{katana, bow}, {bow, katana}, {katana, bow}}) {
        Press(Key::E);
        // The weapon just put down has to be noticed anew, or neither its prompt nor the next
        // press would find it.
        RunSeconds(LOOK_SECONDS);
        EXPECT_EQ(Hands().GetWeaponObject(), taken);
        // Exactly one weapon on the floor means that the exchange neither lost the old one nor
        // laid down a second copy.
        ASSERT_THAT(Lying<InteractableWeapon>(), SizeIs(1));
        const InteractableWeapon& lying = *Lying<InteractableWeapon>().front();
        EXPECT_EQ(lying.GetWeaponObject(), left);
        ASSERT_TRUE(ShowsPrompt(lying));
        EXPECT_EQ(lying.GetObject().GetComponentInChildren<Text>()->GetText(), left->Stats()->ToString());
    }
}

TEST_F(PickUpTest, OnlyALegendaryFromTheLootOfTheFirstPhaseIsAnAchievement) {
    using enum WeaponRarityType;
    using Origin = WeaponObject::Origin;
    const auto& katana = Assets::Load<WeaponBaseSO>("records/weapons/melee/katana");
    struct Find {
        DungeonPhase phase;
        WeaponRarityType rarity;
        Origin origin;
        bool earns;
    };
    // Each of the first three finds misses a single condition: the phase, the rarity or the
    // origin. The one that earns the achievement comes last, so that its unlocking cannot colour
    // the results of the others.
    for (const Find& find : {Find{DungeonPhase::Phase_2, Legendary, Origin::Loot, false},
                             {DungeonPhase::Phase_1, Epic, Origin::Loot, false},
                             {DungeonPhase::Phase_1, Legendary, Origin::Other, false},
                             {DungeonPhase::Phase_1, Legendary, Origin::Loot, true}}) {
        arenaPhase = find.phase;
        LoadArena();
        Lay(WeaponObject::Create(&katana, find.rarity, find.origin));
        Press(Key::E);
        RunFrames();
        EXPECT_EQ(AchievementManager::Instance->GetAchievement("EQUIP_LEGENDARY_WEAPON")->IsUnlocked(), find.earns)
            << EnumName(find.phase) << " " << EnumName(find.rarity) << " " << EnumName(find.origin);
    }
}

TEST_F(PickUpTest, OnlyAFloorWeaponThatStaysEmptyGoesBack) {
    const Ref<InteractableWeapon> given = Lay(Weapon("ranged/bow"));
    ASSERT_TRUE(given->GetObject().IsActive());
    Press(Key::E);

    // It must not offer the bow a second time.
    ASSERT_EQ(PoolManager::Instance->GetPooledObject<InteractableWeapon>(PoolObject::SelectableWeapon), given);
    // The pool has handed out the object that was just emptied, and this time nobody gives it a
    // weapon. Within two frames it must leave the floor by itself, whereas the filled one above
    // was still active after LOOK_SECONDS.
    RunFrames(2);
    EXPECT_THAT(Lying<InteractableWeapon>(), IsEmpty());
}

TEST_F(PickUpTest, AWeaponIsSavedAtOnceOnlyInTheLobby) {
    for (const DungeonPhase phase : {DungeonPhase::Phase_1, DungeonPhase::Counter}) {
        arenaPhase = phase;
        LoadArena();
        // Writes still under way are finished before the file is removed. Otherwise a late one
        // could bring the file back and pass for a save made by the pickup.
        System::Get<FileWriter>().Flush();
        std::filesystem::remove(Keeper().SavePath());
        Lay(Weapon("ranged/bow"));
        Press(Key::E);
        // Saving goes through the writer, so the file can be looked for only once the writer has
        // finished.
        System::Get<FileWriter>().Flush();
        EXPECT_EQ(std::filesystem::exists(Keeper().SavePath()), phase == DungeonPhase::Counter);
    }
}

TEST_F(PickUpTest, OnThePhoneAButtonStandsInForTheGlyph) {
    RelaunchAsPhone();
    const WeaponObjectPtr bow = Weapon("ranged/bow");
    const Ref<InteractableWeapon> lying = Lay(bow);
    EXPECT_TRUE(ShowsPrompt(*lying));
    EXPECT_FALSE(lying->GetObject().Find("Prompt/Sign/Glyph")->IsActive());

    RunSeconds(0.5f);
    const Ref<Object> button = FindObject("InteractButton");
    Click(button);
    RunSeconds(0.5f);
    EXPECT_EQ(Hands().GetWeaponObject(), bow);
    // With the bow taken there is nothing left to interact with, so the button goes as well.
    EXPECT_FALSE(button->IsActive());
}

TEST_F(PickUpTest, ANewLevelClearsTheFloor) {
    // Far from the player, so that it is the new level and not a pickup that removes the loot.
    ChestLoot().DropLoot(FAR_AWAY, LootTableType::Weapon);
    Assets::Load<LootTableSO>("records/loot/bosses/plains").DropLoot(*Spawn("position: [7, 3]"));
    LoadingManager::Instance->OnGenerate.Raise();
    // No frame runs after the event, so the floor must be cleared while the event is being raised.
    // Asking for the base type covers every kind of pickup at once.
    EXPECT_THAT(Lying<InteractableObject>(), IsEmpty());
}

}  // namespace
}  // namespace duskar
