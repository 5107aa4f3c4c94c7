/*
 * Checks the records where they meet play: walking, rewards, damaged records, the weapon book and
 * the premium button. The tests run in an arena with a real player, or in the lobby, which is the
 * same arena loaded in another phase. What is written to the record takes effect on the player
 * when the arena is loaded again.
 */
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "platform/ui/widgets/button.h"
#include "progression/record/coins_manager.h"
#include "progression/records_test.h"
#include "progression/shops/item_shop_so.h"
#include "progression/statistics/running_distance_counter.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class RecordsInPlayTest : public ArenaTest, protected RecordsAccess {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Counting and unlocking need the statistics, which are still loading when the arena is
        // up.
        ASSERT_TRUE(RunUntil([] { return StatisticsManager::Instance->IsStatisticsLoaded(); }));
    }

    void EnterTheLobby() {
        // The phase must be set before the arena is loaded, as it decides which place is built.
        arenaPhase = DungeonPhase::Counter;
        LoadArena();
    }

    void Walk(Key key, float seconds) {
        Hold(key);
        RunSeconds(seconds);
        Release(key);
    }
};

TEST_F(RecordsInPlayTest, WalkingCountsWholeMetresUntilTheAchievementUnlocks) {
    const std::string id = "RUN_19000_METERS";
    const float start = GetPlayer()->Position().x;
    Walk(Key::D, 1);
    const float walked = GetPlayer()->Position().x - start;
    // Only whole metres are counted, so the progress may lag behind the distance by a part not yet
    // full. It must be above 0, or a counter that never ran could pass.
    EXPECT_THAT(Progress(id), testing::AllOf(testing::Gt(walked - 2), testing::Le(walked), testing::Gt(0)));

    // Brings the progress one metre short of 19000, whatever the first walk gave.
    Achievements().UnlockAchievement(id, 18999 - Progress(id));
    // Walking back counts as well, since the distance is added up and not measured from the start.
    Walk(Key::A, 1);
    EXPECT_TRUE(IsUnlocked(id));
    // With nothing left to count, the counter is gone from the player.
    EXPECT_FALSE(PlayerPart<RunningDistanceCounter>());
}

TEST_F(RecordsInPlayTest, FinishingTheGameGivesACharacterWithoutWearingIt) {
    const auto& reward = *Achievements().GetAchievement("CG_NORMAL")->Definition().reward;
    const int index = StatisticsManager::Instance->SkinShopList()->IndexOf(reward);
    Achievements().UnlockAchievement("CG_NORMAL", 1);

    // Starts again from the saved record, which must hold the purchase and still name character 0
    // as the one worn.
    Launch();
    LoadArena();
    EXPECT_TRUE(Record().HasCharacterPurchased(index));
    EXPECT_EQ(Record().GetCharacterIndex(), 0);
    EXPECT_EQ(CountOf("Purchased_Skins"), 1);
}

TEST_F(RecordsInPlayTest, ARecordWhoseIndicesNameNothingPlaysAsAFreshOne) {
    // Taken before the record is changed, as the measure for a fresh player.
    const int freshHealth = PlayerPart<HealthSystem>()->Health();
    // One index below any list and one beyond its end.
    for (const int nothing : {-7, 999}) {
        Record().SetCharacter(nothing);
        Record().SetPet(nothing);
        Record().SetFirstBuffIndex(nothing);
        Record().SetWeaponActive("_SWORD", nothing);
        Record().SetWeaponInactive("_RETIRED", nothing);
        LoadArena();
        RunSeconds(1);
        EXPECT_EQ(PlayerPart<HealthSystem>()->Health(), freshHealth);
    }
}

TEST_F(RecordsInPlayTest, InTheLobbyTheBooksLastWeaponUnlocksAtOnce) {
    EnterTheLobby();
    // Equips all weapons but one, so that the book lacks a single entry whatever the list's length
    // or order.
    for (const WeaponBaseSO* weapon : Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList()) {
        if (weapon->weaponNameKey != "_LIGHTSWORD") Keeper().EquipBookWeapon(weapon->weaponNameKey);
    }
    EXPECT_FALSE(IsUnlocked("COMPLETE_BOOK"));
    Keeper().EquipBookWeapon("_LIGHTSWORD");
    EXPECT_TRUE(IsUnlocked("COMPLETE_BOOK"));
}

TEST_F(RecordsInPlayTest, ThePremiumButtonShowsOnlyInTheLobbyAndWorksAgainAfterAPress) {
    // Searched for at each call, because entering the lobby loads the scene anew. The search
    // includes inactive objects, as the button is hidden at first.
    const auto button = [] {
        return CoinsManager::Instance->GetObject().GetComponentInChildren<Button>(Object::Search::All);
    };
    CoinsManager::Instance->OnHighlighted();
    EXPECT_FALSE(button()->IsActiveAndEnabled());

    EnterTheLobby();
    CoinsManager::Instance->OnHighlighted();
    RunFrames();
    Click("PremiumButton");
    // A press locks the button for a while, and it must come back by itself.
    EXPECT_FALSE(button()->IsInteractable());
    EXPECT_TRUE(RunUntil([&] { return button()->IsInteractable(); }));
}

}  // namespace
}  // namespace duskar
