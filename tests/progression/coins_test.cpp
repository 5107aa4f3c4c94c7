/*
 * Checks the coins: what a save keeps, how gains are multiplied, what the labels show and which
 * silver counts for an achievement. Each test starts with 140 silver in a scene that holds the
 * services and the coin display.
 */
#include "platform/ui/text/text.h"
#include "progression/record/coins_manager.h"
#include "progression/records_test.h"

namespace duskar {
namespace {

class CoinsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        WaitUntilLoaded();
        // The record can be set only once it is loaded, and it is set before the scene with the
        // coin display is entered.
        Record().SetCoins(140, CoinType::Silver);
        EnterAScene();
    }

    void EnterAScene() {
        LoadSceneText("objects: [{use: templates/scenes/services}, {use: templates/ui/coins}]");
        RunFrames();
    }

    // Looked up at each call, as the tests load the scene again in between.
    static CoinsManager& Coins() { return *CoinsManager::Instance; }
    static Ref<Object> Shown(std::string_view name) { return Coins().GetObject().Find("SafeArea/Plate")->Find(name); }
};

TEST_F(CoinsTest, SilverAndGoldNeedACommitAndPremiumDoesNot) {
    // Without a commit the record falls back to 140 silver and no gold, but keeps the 2 premium
    // coins. The second round adds to that: 143, 10 and 4.
    for (const bool commit : {false, true}) {
        Coins().AddSilverCoins(3, true);
        Coins().AddGoldCoins(10);
        Coins().AddPremiumCoins(2);
        EXPECT_EQ(Coins().GetSilverInGame(), 3);
        Keeper().SavePlayerData(commit);

        Relaunch();
        EnterAScene();
        EXPECT_FALSE(Coins().HasGetSilverInGame());
        EXPECT_EQ(std::tuple(Coins().GetSilverCoins(), Coins().GetGoldCoins(), Coins().GetPremiumCoins()),
                  commit ? std::tuple(143, 10, 4) : std::tuple(140, 0, 2));
    }
}

TEST_F(CoinsTest, GainsAreMultipliedAndRoundedDownButPaymentsAreNot) {
    // The flag chooses silver. One coin becomes 1.5, rounded down to 1, and gold gets its plain
    // 10. Then 141 - 136 leaves 5, shown as "05".
    Coins().IncreaseMultiplier(1.5f, true);
    Coins().AddSilverCoins(1, true);
    Coins().AddGoldCoins(10);
    Coins().AddSilverCoins(-136, false);
    // Now gold is multiplied too: 10 becomes 15, which makes 25 with the 10 from before.
    Coins().IncreaseMultiplier(1.5f, false);
    Coins().AddGoldCoins(10);
    EXPECT_EQ(Shown("Silver")->GetComponent<Text>()->GetText(), "<sprite name=Silver> 05");
    EXPECT_EQ(Shown("Gold")->GetComponent<Text>()->GetText(), "<sprite name=Gold> 25");

    Coins().IncreaseMultiplier(4, true);
    // The sum is far beyond an int, and must stop at the largest one instead of wrapping round.
    Coins().AddGoldCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(Coins().GetGoldCoins(), std::numeric_limits<int>::max());
}

TEST_F(CoinsTest, OnlySilverCollectedInOneSceneCountsForTheAchievement) {
    Coins().AddSilverCoins(300, true);
    // A new scene starts the count again, so the 300 no longer matter. Neither do the 1000 that
    // were not collected, nor the 200 paid: 499 + 1 reaches 500.
    EnterAScene();
    Coins().AddSilverCoins(1000, false);
    Coins().AddSilverCoins(499, true);
    Coins().AddSilverCoins(-200, false);
    EXPECT_FALSE(IsUnlocked("500_SILVER_COINS"));
    Coins().AddSilverCoins(1, true);
    EXPECT_TRUE(IsUnlocked("500_SILVER_COINS"));
}

}  // namespace
}  // namespace duskar
