/*
 * Checks how counted statistics and direct calls move achievements forward, how an unlock is saved
 * and counted, and how its pop-up is shown. Unlocking raises the counter Achievement_Unlocked,
 * which itself drives the last achievement. Records take some frames to load, so tests wait for
 * that before they count, save the one that acts during loading on purpose. Relaunch proves that a
 * result was written to the files and not just held in memory.
 */
#include "entities/buffs/buff_so.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/localization/localization_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text.h"
#include "progression/achievements/achievement_pop_up.h"
#include "progression/records_test.h"
#include "progression/shops/item_shop_so.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

class AchievementsTest : public RecordsTest {
protected:
    static Ref<Text> PopUpLabel(std::string_view name) {
        return Achievements().GetObject().Find("Canvas/PopUp")->Find(name)->GetComponent<Text>();
    }

    // Both ends are included, and the range follows the values of EntityGroupType, so reordering
    // that enum changes which families are counted.
    static void CountFamilies(EntityGroupType first, EntityGroupType last, StatisticGroupType group, int count) {
        for (EntityGroupType family : EnumValues<EntityGroupType>()) {
            if (family >= first && family <= last)
                StatisticsManager::Instance->IncreaseStatisticValue(group, family, count);
        }
    }
};

TEST_F(AchievementsTest, AllHaveTextsInBothLanguages) {
    WaitUntilLoaded();
    // Adding or removing an achievement means changing this number, and perhaps the count of 36
    // that unlocks the last one.
    EXPECT_EQ(Achievements().AchievementCounter(), 38);
    for (Language language : EnumValues<Language>()) {
        LocalizationSystem::SetLanguage(language);
        for (const AchievementContainer& achievement : Achievements().GetAchievementDictionary()) {
            for (const auto& key : {achievement.Definition().NameKey(), achievement.Definition().DescriptionKey()}) {
                // A missing text comes back either as the key itself or as a notice with these
                // words.
                EXPECT_THAT(LocalizationSystem::GetLocalizedText(key),
                            testing::Not(testing::AnyOf(key, testing::HasSubstr("NO HAY TRADUCCION"))));
            }
        }
    }
}

TEST_F(AchievementsTest, ProgressUnlocksOnceAndIsSavedWithItsCount) {
    WaitUntilLoaded();
    const std::string id = "KILL_ENEMY_ONE_HUNDRED";
    // A negative amount unlocks nothing, and 99 is still short of the 100 needed. The largest int,
    // added to progress already made, must not overflow, and the progress saved is capped at 100.
    EXPECT_FALSE(Achievements().UnlockAchievement(id, -5));
    EXPECT_FALSE(Achievements().UnlockAchievement(id, 99));
    EXPECT_TRUE(Achievements().UnlockAchievement(id, std::numeric_limits<int>::max()));
    // Once unlocked, further progress returns false, so nothing is counted or shown twice.
    EXPECT_FALSE(Achievements().UnlockAchievement(id, 1));

    EXPECT_FALSE(Achievements().UnlockAchievement("NO_SUCH", 1));
    ExpectError("Id: 'NO_SUCH' is not in the current dictionary");

    Relaunch();
    EXPECT_TRUE(IsUnlocked(id));
    EXPECT_EQ(Progress(id), 100);
    EXPECT_EQ(CountOf("Achievement_Unlocked"), 1);
}

TEST_F(AchievementsTest, WhatHappensWhileLoadingIsAppliedOnceAfterwards) {
    // Returns false because the records are not there yet. The request is kept, and takes effect
    // after loading.
    EXPECT_FALSE(Achievements().UnlockAchievement("SHINY_FOUND", 1));
    Achievements().UnlockAchievement("KILL_ENEMY_ONE_THOUSAND", 3);
    Count("Rooms_Completed_Total", 2);
    WaitUntilLoaded();
    RunFrames(2);

    EXPECT_TRUE(IsUnlocked("SHINY_FOUND"));
    // Two achievements were moved forward, but only SHINY_FOUND was completed.
    EXPECT_EQ(CountOf("Achievement_Unlocked"), 1);
    EXPECT_EQ(Progress("KILL_ENEMY_ONE_THOUSAND"), 3);
    // The two rooms reach the achievement and the count of the run below once each: 2, not 4.
    EXPECT_EQ(Progress("CR_ONE_HUNDRED"), 2);
    EXPECT_EQ(StatisticsManager::Instance->InGameRoomsCompleted(), 2);
}

TEST_F(AchievementsTest, PopUpsTakeTurnsThroughAPauseAndASceneChange) {
    WaitUntilLoaded();
    // Both unlock at once, so the second pop-up has to wait until the first has gone.
    Achievements().UnlockAchievement("NO_HIT_PHASE", 1);
    Achievements().UnlockAchievement("PET_SURVIVED", 1);
    LoadSceneText("objects: [{use: templates/scenes/services}]");
    // The pop-ups must slide in and out on real time, as a paused game has a time scale of 0.
    Time::SetScale(0);

    const Rect screen = RectTransform::Of(*Achievements().GetObject().Find("Canvas")).ScreenRect();
    for (const char* title : {"Not a Scratch", "Good Boy"}) {
        ASSERT_TRUE(RunUntil([&] { return PopUpLabel("Title")->GetText() == title; }));
        // When the title changes, the pop-up is still outside the screen. One second later it has
        // slid in.
        EXPECT_FALSE(screen.Overlaps(PopUpLabel("Description")->GetRectTransform().ScreenRect()));
        RunSeconds(1);
        EXPECT_TRUE(screen.Contains(PopUpLabel("Title")->GetRectTransform().ScreenRect().max));
        // This holds for the second title too: a pop-up on show counts, even with none waiting
        // behind it.
        EXPECT_FALSE(Achievements().HasNotPopUps());
    }
    EXPECT_TRUE(RunUntil([] { return Achievements().HasNotPopUps(); }));
}

TEST_F(AchievementsTest, PopUpWaitsForTheCurtainToOpenAndStaysUnderIt) {
    LoadSceneText("objects: [{use: templates/scenes/services}, {use: templates/scenes/interface}]");
    WaitUntilLoaded();
    CloudTransitionManager& curtain = *CloudTransitionManager::Instance;
    // The canvas with the lower order is drawn first, so the curtain covers the pop-up.
    EXPECT_LT(Achievements().GetObject().Find("Canvas")->GetComponent<Canvas>()->DrawOrder(),
              curtain.GetComponent<Canvas>()->DrawOrder());

    curtain.ShowClouds(true);
    Achievements().UnlockAchievement("NO_HIT_PHASE", 1);
    const Rect screen = RectTransform::Of(*Achievements().GetObject().Find("Canvas")).ScreenRect();
    // Ample time for a pop-up to slide in, had it not been held back by the curtain.
    RunSeconds(3);
    EXPECT_FALSE(screen.Overlaps(PopUpLabel("Description")->GetRectTransform().ScreenRect())) << "slid in unseen";
    EXPECT_FALSE(Achievements().HasNotPopUps());

    curtain.ShowClouds(false);
    // The curtain takes a while to open. The second after it is for the pop-up to slide in.
    ASSERT_TRUE(RunUntil([&] { return !curtain.IsShowingClouds(); }));
    RunSeconds(1);
    EXPECT_TRUE(screen.Contains(PopUpLabel("Title")->GetRectTransform().ScreenRect().max));
    EXPECT_EQ(PopUpLabel("Title")->GetText(), "Not a Scratch");
}

TEST_F(AchievementsTest, OneDisabledOnMobileUnlocksSilently) {
    WaitUntilLoaded();
    // Built by hand rather than taken from the dictionary, so the flag is set without touching a
    // real achievement.
    AchievementDefinition definition;
    definition.disableOnMobile = true;
    AchievementContainer achievement(definition, std::make_shared<PlayerAchievementData>());

    EXPECT_TRUE(Achievements().UnlockAchievement(achievement, 1));
    EXPECT_TRUE(Achievements().HasNotPopUps());
    // The unlock itself succeeds, but it adds neither a pop-up nor a count.
    EXPECT_EQ(CountOf("Achievement_Unlocked"), 0);
}

TEST_F(AchievementsTest, CountersDriveTheirAchievements) {
    WaitUntilLoaded();
    const std::tuple<const char*, const char*, int> cases[] = {
        {"CG_ONE_HUNDRED", "Game_Completed_Total", 100}, {"CR_ONE_HUNDRED", "Rooms_Completed_Total", 100},
        {"DO_ONE_THOUSAND", "Objects_Destroyed", 1000},  {"KE_PET_FIFTY", "Enemies_Killed_With_Pet", 50},
        {"OPEN_CHEST_ONE_HUNDRED", "Chest_Opened", 100}, {"KILL_ENEMY_TNT", "Enemies_Killed_With_TNT_MONKEY", 1},
    };
    // Each counter is first brought one short, then raised by one. For the last case one short is
    // 0, so the first step adds nothing.
    for (const auto& [id, counter, needed] : cases) {
        Count(counter, needed - 1);
        EXPECT_FALSE(IsUnlocked(id)) << id;
        Count(counter);
        EXPECT_TRUE(IsUnlocked(id)) << id;
    }
}

TEST_F(AchievementsTest, FiveOfEachEnemyFamilyAndOneOfEachBossAreEnough) {
    using enum EntityGroupType;
    WaitUntilLoaded();
    // Together these calls bring the families from Troll on to five and leave Bandit at four. The
    // bosses start at Boss_Dragon, which leaves out Boss_Abbadon. One count for each is then all
    // that is missing.
    CountFamilies(Bandit, Golem_Lava, StatisticGroupType::Enemies, 4);
    CountFamilies(Troll, Golem_Lava, StatisticGroupType::Enemies, 1);
    CountFamilies(Boss_Dragon, Boss_Golem, StatisticGroupType::Bosses, 1);
    // Asking for a statistic creates it with 0, so a boss now stands among the enemies without a
    // kill.
    EXPECT_EQ(CountOf("Boss_Golem", StatisticGroupType::Enemies), 0) << "which now is in the file, and must not block";
    // The counts must survive the relaunch even though the save is not a commit.
    Keeper().SavePlayerData(false);

    Relaunch();
    EXPECT_FALSE(IsUnlocked("KILL_FIVE_ENEMIES_EACH_TYPE") || IsUnlocked("KILL_ALL_BOSSES"));
    Count("Bandit", 1, StatisticGroupType::Enemies);
    EXPECT_TRUE(IsUnlocked("KILL_FIVE_ENEMIES_EACH_TYPE"));
    Count("Boss_Abbadon", 1, StatisticGroupType::Bosses);
    EXPECT_TRUE(IsUnlocked("KILL_ALL_BOSSES"));
}

TEST_F(AchievementsTest, CollectionsUnlockWithTheirLastItem) {
    WaitUntilLoaded();
    const StatisticsManager& statistics = *StatisticsManager::Instance;
    const std::vector<const BuffSO*>& buffs = statistics.AllowedBuffs()->buffs;
    // Leaves out the first buff and counts the others twice, so that the sum of uses alone cannot
    // pass for a full collection.
    for (size_t i = 1; i < buffs.size(); ++i) Count(buffs[i]->BuffName(), 2, StatisticGroupType::Buffs);
    // Skins are complete at one fewer than the list holds, pets at the whole list. Both are left
    // one short here.
    Count("Purchased_Skins", std::ssize(statistics.SkinShopList()->itemShopList) - 2);
    Count("Purchased_Pets", std::ssize(statistics.PetsShopList()->itemShopList) - 1);
    EXPECT_EQ(CountOf("Achievement_Unlocked"), 0);

    Count(buffs.front()->BuffName(), 1, StatisticGroupType::Buffs);
    Count("Purchased_Skins");
    Count("Purchased_Pets");
    for (const char* id : {"USE_ALL_BUFFS", "BUY_ALL_SKINS", "BUY_ALL_PETS"}) EXPECT_TRUE(IsUnlocked(id)) << id;
}

TEST_F(AchievementsTest, TheThirtySixthUnlockBringsTheLastAchievement) {
    WaitUntilLoaded();
    // Raises only the counter. The two unlocks below make it 35 and 36, and the last achievement
    // then counts itself, which gives 37.
    Count("Achievement_Unlocked", 34);
    Achievements().UnlockAchievement("SHINY_FOUND", 1);
    EXPECT_FALSE(IsUnlocked("UNLOCK_ALL_ACHIEVEMENTS"));
    Achievements().UnlockAchievement("QELM_FOUND", 1);
    EXPECT_TRUE(IsUnlocked("UNLOCK_ALL_ACHIEVEMENTS"));
    EXPECT_EQ(CountOf("Achievement_Unlocked"), 37);
}

TEST_F(AchievementsTest, TheRunCountsItsOwnKillsAndBreakages) {
    // The sample files already hold kills from earlier, so the count of the run and the total can
    // be told apart.
    LaunchOnSampleFiles();
    WaitUntilLoaded();
    StatisticsManager& statistics = *StatisticsManager::Instance;
    Count("Enemies_Killed", 2);
    Count("Bosses_Killed");
    Count("Objects_Destroyed");
    // Two enemies and one boss: bosses are part of the run's kills.
    EXPECT_EQ(statistics.InGameEnemiesKilled(), 3);
    EXPECT_EQ(statistics.InGameObjectsDestroyed(), 1);

    // Only the counts of the run go back to 0. The total below goes on.
    statistics.ResetInGameStats();
    Count("Enemies_Killed");
    EXPECT_EQ(statistics.InGameEnemiesKilled(), 1);
    EXPECT_EQ(CountOf("Enemies_Killed"), 324);
}

TEST_F(AchievementsTest, TheExportHoldsBothLanguagesAndLeavesThePlayersOwn) {
    Assets::Define("few", "{type: AchievementsSO, achievements: [{steamId: CG_NORMAL, image: icons/coin_gold}]}");
    Assets::Load<AchievementsSO>("few").ExportToJson();

    // Names and descriptions follow the order of "locales". The locked icon is the image's path
    // with "_Unachieved" added before the extension.
    EXPECT_EQ(
        TakeLogged(LogLevel::Info, R"({"locales":["en","es"],"data":[{"id":"CG_NORMAL","icon":"icons/coin_gold.png",)"
                                   R"("iconLocked":"icons/coin_gold_Unachieved.png",)"
                                   R"("name":["Good Morning, Duskar","Buenos días, Duskar"],)"
                                   R"("desc":["Finish the game.","Completa el juego."]}]})"),
        1);
    // The export also reads the Spanish texts, yet the language in use must be the same
    // afterwards.
    EXPECT_EQ(LocalizationSystem::GetCurrentLang(), Language::ENGLISH);
}

}  // namespace
}  // namespace duskar
