/*
 * Plays the game from lobby to dungeon and back and checks the windows that open over it: pause,
 * death, summary, achievements and the developer panel. Input goes in as keys, clicks, taps and
 * gamepad buttons, and the outcome is read from shown texts, active parts, the selection, the time
 * scale and the coins. Windows and scenes change over several frames, so a test waits with
 * RunUntil for the state and often half a second more before it clicks. Later fixtures build on
 * WindowsTest and reach the achievements through the pause window.
 */
#include <set>

#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/health/health_system.h"
#include "entities/player/player.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "platform/assets/assets.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "progression/achievements/achievement_container.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievements_so.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/achievements/achievement_visual.h"
#include "screens/developer/testing.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "screens/windows/congratulations_layout_manager.h"
#include "screens/windows/increase_coins_layout.h"
#include "screens/windows/pause_manager.h"
#include "screens/windows/revive_manager.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using testing::Contains;

// The accessors look up Instance on each call instead of keeping a reference, so they can be used
// on both sides of a scene change within one test.
class WindowsTest : public RunTest {
protected:
    static PauseManager& Pause() { return *PauseManager::Instance; }
    static ReviveManager& Death() { return *ReviveManager::Instance; }
    static CoinsManager& Coins() { return *CoinsManager::Instance; }
    static PlayerData& Saved() { return PlayerLoadedManager::Instance->GetPlayerData(); }
    /// A part of a window, found whether or not it is shown.
    static bool IsShown(std::string_view window, std::string_view path) {
        // The window itself has to exist, as its reference is followed unchecked. A part that is
        // not found counts as not shown, so a false answer does not tell a hidden part from a
        // wrong path.
        const Ref<Object> part = Scenes::FindNamed(window)->Find(path);
        return part && part->IsActive();
    }

    // Invulnerability is lifted first so that the damage counts. The extra half second lets the
    // window finish appearing before it is clicked. An ASSERT leaves just the function it stands
    // in, so callers wrap this one in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Die() {
        HeroHealth().SetInvulnerable(false);
        HeroHealth().Damage(10000, {});
        ASSERT_TRUE(RunUntil([] { return Death().IsOpen(); }));
        RunSeconds(0.5f);
    }
};

// Goes through the pause window four times or more in one game, by keyboard, gamepad and mouse, to
// show that each way out restores the time scale. The lobby offers the main menu and a run offers
// the lobby, never both at once.
TEST_F(WindowsTest, ThePauseWindowFreezesTheRunAndOffersTheWayOutThatSuitsTheScene) {
    EnterLobby();
    Press(Key::Escape);
    ASSERT_TRUE(Pause().GameIsPaused());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Playing(ActionType::ShowUI), 1) << "the window's sound is held with those of the game";
    EXPECT_TRUE(IsShown("Pause", "Layout/Frame/Content/Buttons/MainMenu"));
    EXPECT_FALSE(IsShown("Pause", "Layout/Frame/Content/Buttons/Lobby"));
    EXPECT_EQ(UI::Selected(), FindObject("Resume"));
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !Pause().IsOpen(); }));
    EXPECT_EQ(Time::Scale(), 1);

    StartRun();
    // The gamepad's menu button, then its south button on the selected resume.
    Press(PadButton::Start);
    ASSERT_TRUE(Pause().GameIsPaused());
    EXPECT_TRUE(IsShown("Pause", "Layout/Frame/Content/Buttons/Lobby"));
    EXPECT_FALSE(IsShown("Pause", "Layout/Frame/Content/Buttons/MainMenu"));
    // The game counts as paused at once, but the window is given time to appear before the button
    // is pressed on its selection.
    RunSeconds(0.5f);
    Press(PadButton::South);
    ASSERT_TRUE(RunUntil([] { return !Pause().IsOpen(); }));
    EXPECT_FALSE(Pause().GameIsPaused());

    // The stick moves the selection, not the player; the menu button resumes.
    Press(PadButton::Start);
    const Vec2 place = Hero().Position();
    PushStick({1, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(Hero().Position(), place);
    // The stick is let go before the game goes on, or it would push the player as soon as the
    // pause ends.
    PushStick({0, 0});
    Press(PadButton::Start);
    ASSERT_TRUE(RunUntil([] { return !Pause().IsOpen(); }));

    // The mouse takes the player back to the lobby.
    Press(Key::Escape);
    RunSeconds(0.5f);
    Click("Pause/Layout/Frame/Content/Buttons/Lobby");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));
    EXPECT_EQ(Time::Scale(), 1);

    // And from the lobby, to the main menu.
    ASSERT_NO_FATAL_FAILURE(WaitForLevel());
    Press(Key::Escape);
    RunSeconds(0.5f);
    Click("Pause/Layout/Frame/Content/Buttons/MainMenu");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Level_Menu"; }));
    // Leaving by way of a scene change has to undo the pause too, or the next scene would start
    // frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WindowsTest, APauseIsIgnoredWhileTheGameIsFrozenAndAWindowOnTopClosesFirst) {
    StartRun();
    Game().StopGameLogic(true);
    // The press is dropped, not kept for later: once the logic runs again, another one is needed
    // to open the window.
    Press(Key::Escape);
    EXPECT_FALSE(Pause().IsOpen());
    Game().StopGameLogic(false);

    Press(Key::Escape);
    RunSeconds(0.5f);
    Click("Pause/Layout/Frame/Content/Buttons/Achievements");
    ASSERT_TRUE(RunUntil([] { return AchievementVisual::Instance->IsShown(); }));
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_EQ(Time::Scale(), 0) << "the achievements pause the game by themselves";
    // The back key goes straight to the game from here, without the pause window. The Return
    // button is different and leads back to it, as the next test shows.
    Press(Key::Escape);
    EXPECT_FALSE(AchievementVisual::Instance->IsShown());
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_EQ(Time::Scale(), 1);

    // A gamepad that goes away pauses.
    Press(PadButton::South);
    UnplugGamepad();
    RunFrames(2);
    EXPECT_TRUE(Pause().GameIsPaused());
}

TEST_F(WindowsTest, AGamepadThatGoesAwayLeavesTheAchievementsOpenAndThePlayerWalksAfterThem) {
    EnterLobby();
    Press(PadButton::South);
    Press(Key::Escape);
    RunSeconds(0.5f);
    Click("Pause/Layout/Frame/Content/Buttons/Achievements");
    ASSERT_TRUE(RunUntil([] { return AchievementVisual::Instance->IsShown(); }));

    // The game is paused already; no pause window comes over the achievements.
    UnplugGamepad();
    RunFrames(2);
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_TRUE(AchievementVisual::Instance->IsShown());

    // Back through the pause window, and on into the lobby on foot.
    Click("Return");
    ASSERT_TRUE(RunUntil([] { return Pause().IsOpen(); }));
    RunSeconds(0.5f);
    Click("Pause/Layout/Frame/Content/Buttons/Resume");
    // Both conditions are needed: the window can be closed while the mediator still counts the
    // interface as active, and the player is checked for walking right after.
    ASSERT_TRUE(RunUntil([] { return !Pause().IsOpen() && !Varnis::Mediator::Instance->UIActive(); }));
    EXPECT_FALSE(Hero().GetComponent<Player>()->IsStopped());
    const Vec2 start = Hero().Position();
    Hold(Key::D);
    RunSeconds(0.5f);
    EXPECT_GT(Hero().Position().x, start.x + 1);
}

TEST_F(WindowsTest, TheBuffsHeldFillTheirSlotsInOrderAndTheRestStayEmpty) {
    StartRun();
    const std::string noBuffs = LocalizationSystem::GetLocalizedText("_PAUSE_NOBUFFS");
    Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_THAT(ShownTexts(), testing::Contains(noBuffs)) << "an empty list says how buffs are had";
    // The window is closed and opened again around the new buffs, so the second look shows the
    // list as filled on opening.
    Press(Key::Escape);
    RunSeconds(0.5f);

    BuffableEntity& buffs = *Hero().GetComponent<BuffableEntity>();
    buffs.AddBuff(&Assets::Load<BuffSO>("records/buffs/DamageBuff"));
    buffs.AddBuff(&Assets::Load<BuffSO>("records/buffs/MaxHealthBuff"));
    Press(Key::Escape);
    RunSeconds(0.5f);
    const Ref<Object> items = FindObject("Pause/Layout/Frame/Content/Settings/Buffs/Viewport/Items");
    // Reads the slot anew on each call, so the same helper serves before and after the buffs are
    // removed.
    const auto label = [&](int slot) {
        return items->Children()[slot]->Find("Label")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(label(0), LocalizationSystem::GetLocalizedText("_BUFF_DAMAGE_DESC"));
    EXPECT_EQ(label(1), LocalizationSystem::GetLocalizedText("_BUFF_MAX_HEALTH_DESC"));
    EXPECT_EQ(items->Children()[0]->Find("Icon")->GetComponent<Image>()->GetSprite(),
              Assets::Load<BuffSO>("records/buffs/DamageBuff").VisualizeSprite());
    // With two buffs held, slot 2 is the first spare one. It stays among the children, with an
    // empty label and its icon switched off.
    EXPECT_EQ(label(2), "");
    EXPECT_FALSE(items->Children()[2]->Find("Icon")->GetComponent<Image>()->IsEnabled());
    EXPECT_THAT(ShownTexts(), testing::Not(testing::Contains(noBuffs)));

    // The window is still open here, so the slots have to follow the loss of the buffs without
    // being opened again.
    buffs.RemoveAllBuffs(true);
    EXPECT_EQ(label(0), "");
}

TEST_F(WindowsTest, AVolumeSliderStopsAtTenPlacesAndClicksOncePerPlace) {
    EnterLobby();
    Press(Key::Escape);
    RunSeconds(0.5f);
    Slider& music = *FindObject("Pause/Layout/Frame/Content/Settings/Music/Slider")->GetComponent<Slider>();
    const int before = Playing(ActionType::Highlight);
    // Ten places from 0 to 1 lie a ninth apart. Times 9, the values give 4.77, 4.95 and 5.22,
    // which all round to place 5, so the slider moves once and clicks once.
    for (const float value : {0.53f, 0.55f, 0.58f}) music.SetValue(value);
    EXPECT_FLOAT_EQ(music.Value(), 5.0f / 9);
    EXPECT_FLOAT_EQ(AudioManager::GetAudioVolume(AudioType::Music), 5.0f / 9);
    EXPECT_EQ(Playing(ActionType::Highlight), before + 1);
    // 0.05 times 9 is 0.45, which rounds down to the first place.
    music.SetValue(0.05f);
    EXPECT_FLOAT_EQ(music.Value(), 0);
}

// Two runs in one game, the first without a totem and the second with it. The first death shows no
// revive and no note about an ad; the second puts the selection on the revive, which takes effect
// after the ad.
TEST_F(WindowsTest, OnADesktopOnlyATotemOffersTheReviveWhichGoesThroughAnAd) {
    StartRun();
    ASSERT_NO_FATAL_FAILURE(Die());
    EXPECT_THAT(ShownTexts(), Contains("You Fell"));
    EXPECT_FALSE(IsShown("Death", "Layout/Frame/Content/Buttons/Revive"));
    EXPECT_FALSE(IsShown("Death", "Layout/Frame/Content/AdNote"));
    EXPECT_FALSE(IsShown("Death", "Layout/Frame/Content/GainedLabel")) << "nothing is said of coins not gained";
    Press(Key::Escape);
    EXPECT_TRUE(Death().IsOpen()) << "the back key does not close it";

    Click("Death/Layout/Frame/Content/Buttons/Lobby");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));

    // The totem is given in the lobby, before the run starts, and is still held after the revive.
    Saved().SetHasTotem(true);
    StartRun();
    ASSERT_NO_FATAL_FAILURE(Die());
    EXPECT_THAT(ShownTexts(), Contains("Another Chance?"));
    EXPECT_EQ(UI::Selected(), FindObject("Revive"));
    Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(WatchAd());
    ASSERT_TRUE(RunUntil([] { return !Death().IsOpen(); }));
    EXPECT_FALSE(HeroHealth().IsDead());
    EXPECT_TRUE(Game().HasRevivedOnce());
    EXPECT_FALSE(Game().GameLogicStopped());
    EXPECT_TRUE(Saved().HasTotem()) << "a totem is never spent";
}

TEST_F(WindowsTest, OnAPhoneTheFirstDeathOffersARevive) {
    // The platform is set in the options before Launch, so the game comes up as on a phone.
    options.platform = PlatformKind::Phone;
    Launch();
    StartRun();
    // The touch pause button, which hides under the window it opens.
    Tap(FindObject("TouchPause"));
    ASSERT_TRUE(RunUntil([] { return Pause().GameIsPaused(); }));
    EXPECT_FALSE(IsShown("Pause", "Safe/TouchPause"));
    RunSeconds(0.5f);
    Tap(FindObject("Resume"));
    ASSERT_TRUE(RunUntil([] { return !Pause().IsOpen(); }));
    EXPECT_TRUE(IsShown("Pause", "Safe/TouchPause"));

    ASSERT_NO_FATAL_FAILURE(Die());
    EXPECT_TRUE(IsShown("Death", "Layout/Frame/Content/AdNote"));
    EXPECT_THAT(ShownTexts(), Contains("Watch an ad to revive")) << "with no coins gained yet";
    Tap(FindObject("Revive"));
    ASSERT_NO_FATAL_FAILURE(WatchAd());
    ASSERT_TRUE(RunUntil([] { return !Death().IsOpen(); }));

    RunSeconds(6);
    // The one revive of this run is used up and no coins were gained, so neither the button nor
    // the note has anything to offer.
    ASSERT_NO_FATAL_FAILURE(Die());
    EXPECT_THAT(ShownTexts(), Contains("You Fell"));
    EXPECT_FALSE(IsShown("Death", "Layout/Frame/Content/Buttons/Revive"));
    EXPECT_FALSE(IsShown("Death", "Layout/Frame/Content/AdNote")) << "no ad is offered now";

    // With coins gained, the note speaks of them alone.
    Tap(FindObject("Lobby"));
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));
    WaitForLevel();
    LoadScene("SC_DungeonTesting");
    WaitForLevel();
    // A new run brings the revive back. With coins gained, the second death still has an ad to
    // offer, this time for doubling them.
    Coins().AddSilverCoins(40, true);
    ASSERT_NO_FATAL_FAILURE(Die());
    Tap(FindObject("Revive"));
    ASSERT_NO_FATAL_FAILURE(WatchAd());
    ASSERT_TRUE(RunUntil([] { return !Death().IsOpen(); }));
    RunSeconds(6);
    ASSERT_NO_FATAL_FAILURE(Die());
    EXPECT_THAT(ShownTexts(), Contains("Watch an ad to double your coins"));
}

TEST_F(WindowsTest, TheDoubledGainIsPaidOnceHoweverOftenItIsAskedFor) {
    StartRun();
    Coins().AddSilverCoins(40, true);
    Coins().AddGoldCoins(3);
    // The 40 just added are taken off again, which leaves the amount held before the run.
    const int silverAtStart = Coins().GetSilverCoins() - 40;
    ASSERT_NO_FATAL_FAILURE(Die());
    EXPECT_THAT(ShownTexts(), Contains("+ 40"));
    EXPECT_THAT(ShownTexts(), Contains("What you gained in this run"));
    EXPECT_TRUE(IsShown("Death", "Layout/Frame/Content/CoinsGained/Silver/Offer"));

    // Asked for twice before the first ad has paid, and once after.
    Click("Death/Layout/Frame/Content/CoinsGained/Silver/Offer");
    // Calls the reward directly, as a second press would while the first ad is still unpaid.
    Scenes::FindNamed("CoinsGained")->GetComponent<IncreaseCoinsLayout>()->RewardCoins();
    ASSERT_NO_FATAL_FAILURE(WatchAd());
    RunSeconds(1);
    Scenes::FindNamed("CoinsGained")->GetComponent<IncreaseCoinsLayout>()->RewardCoins();
    // Leaves time for any further payment to arrive, so that the sums below would show it.
    RunSeconds(12);
    EXPECT_EQ(Coins().GetSilverCoins(), silverAtStart + 80);
    // The offer was pressed beside the silver, yet the gold is doubled with it, from 3 to 6.
    EXPECT_EQ(Coins().GetGoldInGame(), 6);
    EXPECT_TRUE(Coins().HasClaimedCoins());
    EXPECT_THAT(ShownTexts(), Contains("+ 80"));
    EXPECT_FALSE(IsShown("Death", "Layout/Frame/Content/CoinsGained/Silver/Offer"));
}

TEST_F(WindowsTest, TheSummaryRevealsTheRunScoresItAndPaysTheExchangeOnce) {
    StartRun();
    PlayerGunBehaviour& guns = *Hero().GetComponent<PlayerGunBehaviour>();
    // The two weapons set what the exchange pays: 25 silver for the rare one and 50 for the
    // legendary one, the values that ExchangeTest pins down.
    guns.GetWeaponObject()->SetWeaponRarityType(WeaponRarityType::Rare);
    guns.SetInactiveWeaponObject(WeaponObject::Create(guns.GetWeaponObject()->Stats(), WeaponRarityType::Legendary));
    Coins().AddSilverCoins(100, true);
    Coins().AddGoldCoins(5);
    const int silverAtStart = Coins().GetSilverCoins() - 100;

    Game().ShowCongratulationsEndGame();
    CongratulationsLayoutManager& summary = *CongratulationsLayoutManager::Instance;
    // The congratulation is revealed before the summary offers its way on, so this wait gets a
    // longer limit of its own.
    ASSERT_TRUE(RunUntil([] { return IsShown("Run Windows", "Summary/Frame/Content/Continue"); }, 20));
    EXPECT_THAT(ShownTexts(), Contains("You have beaten the dungeon!"));
    EXPECT_THAT(ShownTexts(), Contains("<sprite name=Silver> +25"));
    EXPECT_THAT(ShownTexts(), Contains("<sprite name=Silver> +50"));
    // The summary's weights are 2 a silver coin and 20 a gold one; the exchange's 25 and 50 count as silver. Nothing
    // was felled, broken or cleared, which would weigh 10, 5 and 50 each.
    const StatisticsManager& statistics = *StatisticsManager::Instance;
    // The expected score holds only with these three counts at zero, so the test stops here if one
    // is not.
    ASSERT_EQ(
        statistics.InGameEnemiesKilled() + statistics.InGameObjectsDestroyed() + statistics.InGameRoomsCompleted(), 0);
    EXPECT_THAT(ShownTexts(), Contains("Score: 450"));
    uint32_t score = 0;
    summary.GetGameTotalScore(score);
    // 200 for the silver, 100 for the gold and 150 for the exchange make the 450 shown. The label
    // and the returned value must agree.
    EXPECT_EQ(score, 2 * 100 + 20 * 5 + 2 * (25 + 50));
    EXPECT_EQ(UI::Selected(), FindObject("Continue"));

    // Doubled, then the exchange on top.
    Click("Summary/Frame/Content/Coins/CoinsGained/Silver/Offer");
    ASSERT_NO_FATAL_FAILURE(WatchAd());
    // Two presses in a row, of which the second must not pay the exchange again.
    Press(Key::Enter);
    Press(Key::Enter);
    // The ad doubles the run's 100 to 200 and leaves the exchange as it is, so 275 are added in
    // all, and the same sum must reach the saved data.
    EXPECT_EQ(Coins().GetSilverCoins(), silverAtStart + 200 + 25 + 50);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));
    EXPECT_EQ(Saved().SilverCoins(), silverAtStart + 275);
}

class AchievementsScreenTest : public WindowsTest {
protected:
    // Starts from the running game, since the way in leads through the pause window. It can fail
    // fatally, so callers wrap it like Die.
    void OpenScreen() {
        Press(Key::Escape);
        RunSeconds(0.5f);
        Click("Pause/Layout/Frame/Content/Buttons/Achievements");
        ASSERT_TRUE(RunUntil([] { return AchievementVisual::Instance->IsShown(); }));
    }
    // Escape ends in the game and not in the pause window, which is what lets OpenScreen be called
    // again afterwards.
    void CloseScreen() {
        Press(Key::Escape);
        RunFrames(2);
    }
    // Finds a row by the achievement it holds, not by place or title, as titles of secrets are
    // scrambled. Hidden rows are searched too. It returns a reference, so an unknown row throws
    // instead of giving back null.
    static Object& Row(const std::string& id) {
        AchievementContainer& achievement = *AchievementManager::Instance->GetAchievement(id);
        for (const Ref<Object>& row :
             Scenes::FindNamed("Achievements")->Find("Layout")->Find("Safe/Frame/List/Viewport/Items")->Children()) {
            if (row->GetComponent<AchievementSingleUI>()->Container() == &achievement) return *row;
        }
        throw std::runtime_error("no row for " + id);
    }
    static std::string TextOf(Object& row, std::string_view part) {
        return row.Find(part)->GetComponent<Text>()->GetText();
    }
};

TEST_F(AchievementsScreenTest, ARowShowsProgressAndASecretOnlyOnceItIsUnlockedAndTheScreenReopens) {
    EnterLobby();
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    EXPECT_EQ(Time::Scale(), 0);
    // This reference is used again after the screen has closed and reopened, so the rows have to
    // live on between openings.
    Object& hundred = Row("KILL_ENEMY_ONE_HUNDRED");
    EXPECT_EQ(TextOf(hundred, "Progress/Value"), "0 / 100");
    EXPECT_FALSE(Row("SELF_MEDIC").Find("Progress")->IsActive()) << "a single step has no bar";
    RunSeconds(0.5f);
    EXPECT_NE(TextOf(Row("SELF_MEDIC"), "Title"), LocalizationSystem::GetLocalizedText("_NAME_SELF_MEDIC"));
    // The scrambled title is as long as the key _NAME_SELF_MEDIC, 16 characters, not as long as
    // the localized name. Decoding first counts characters instead of bytes.
    EXPECT_EQ(Utf8::Decode(TextOf(Row("SELF_MEDIC"), "Title")).size(), std::string("_NAME_SELF_MEDIC").size());
    CloseScreen();

    // Progress adds up: two calls of 10 give 20 of 100, and a fill of 0.2 once the screen has
    // opened again.
    AchievementManager::Instance->UnlockAchievement("KILL_ENEMY_ONE_HUNDRED", 10);
    AchievementManager::Instance->UnlockAchievement("KILL_ENEMY_ONE_HUNDRED", 10);
    AchievementManager::Instance->UnlockAchievement("SELF_MEDIC", 1);
    EXPECT_EQ(TextOf(hundred, "Progress/Value"), "0 / 100") << "a row changes only when the screen opens";
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    EXPECT_EQ(TextOf(hundred, "Progress/Value"), "20 / 100");
    EXPECT_FLOAT_EQ(hundred.Find("Progress/Fill")->GetComponent<Image>()->FillAmount(), 0.2f);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf(Row("SELF_MEDIC"), "Title"), LocalizationSystem::GetLocalizedText("_NAME_SELF_MEDIC"));
    EXPECT_EQ(Row("SELF_MEDIC").Find("Icon")->GetComponent<Image>()->GetMaterial(), nullptr);
}

TEST_F(AchievementsScreenTest, EachTabListsItsOwnRows) {
    EnterLobby();
    AchievementManager::Instance->UnlockAchievement("SELF_MEDIC", 1);
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    Object& frame = *Scenes::FindNamed("Achievements")->Find("Layout/Safe/Frame");
    // Tabs hide rows instead of removing them, so only active ones are collected. Each call reads
    // the list as it stands then.
    const auto listed = [&] {
        std::set<std::string> ids;
        for (const Ref<Object>& row : frame.Find("List/Viewport/Items")->Children())
            if (row->IsActive())
                ids.insert(row->GetComponent<AchievementSingleUI>()->Container()->Definition().steamId);
        return ids;
    };
    const size_t all = listed().size();
    // Two achievements get unlocked in this test, so more than two are needed for the locked tab
    // to keep a row.
    ASSERT_GT(all, 2u);
    EXPECT_TRUE(listed().contains("SELF_MEDIC"));

    Click("Achievements/Layout/Safe/Frame/Tabs/Unlocked");
    EXPECT_EQ(listed(), std::set<std::string>{"SELF_MEDIC"});
    EXPECT_FALSE(frame.Find("List/Empty")->IsActive());
    Click("Achievements/Layout/Safe/Frame/Tabs/Locked");
    EXPECT_EQ(listed().size(), all - 1);
    EXPECT_FALSE(listed().contains("SELF_MEDIC"));
    // The gamepad goes down the locked rows from the tab.
    Press(PadButton::Down);
    Press(PadButton::Down);
    EXPECT_TRUE(UI::Selected()->GetComponent<AchievementSingleUI>());
    EXPECT_TRUE(UI::Selected()->IsActive());
    CloseScreen();

    // Still on the locked ones when it opens again, where an achievement unlocked meanwhile leaves the list.
    AchievementManager::Instance->UnlockAchievement("KILL_ENEMY_ONE_HUNDRED", 100);
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    EXPECT_FALSE(listed().contains("KILL_ENEMY_ONE_HUNDRED"));
    EXPECT_EQ(listed().size(), all - 2);
    Click("Achievements/Layout/Safe/Frame/Tabs/All");
    EXPECT_EQ(listed().size(), all);
}

/// Three achievements, of which the middle one is not for phones.
class HiddenRowTest : public AchievementsScreenTest {
protected:
    void Launch() override {
        AchievementsScreenTest::Launch();
        // Before the first frame loads the menu and its keepers.
        Assets::Define("records/achievements", R"(
type: AchievementsSO
achievements:
  - {steamId: KILL_ENEMY_ONE_HUNDRED, image: icons/coin_gold, neededValue: 100}
  - {steamId: SELF_MEDIC, image: icons/coin_gold, disableOnMobile: true}
  - {steamId: KILL_ENEMY_ONE_THOUSAND, image: icons/coin_gold, neededValue: 1000}
)");
    }
};

// Walks the list by gamepad down to its end and back up through the tabs to Return. The rows
// expected are gathered from the active ones, so the hidden middle row must be stepped over in
// both directions.
TEST_F(HiddenRowTest, TheGamepadGoesDownTheShownRowsPastTheHiddenOnesAndBackToThePauseWindow) {
    EnterLobby();
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    Press(PadButton::Right);  // the gamepad takes over, on the first tab
    std::vector<Ref<Object>> shown;
    for (const Ref<Object>& row :
         Scenes::FindNamed("Achievements")->Find("Layout/Safe/Frame/List/Viewport/Items")->Children())
        if (row->IsActive()) shown.push_back(row);
    ASSERT_EQ(shown.size(), 2u) << "the row disabled on phones is hidden, here as everywhere";
    for (const Ref<Object>& row : shown) {
        Press(PadButton::Down);
        ASSERT_EQ(UI::Selected(), row);
    }
    Press(PadButton::Down);
    EXPECT_EQ(UI::Selected(), shown.back()) << "the last row leads nowhere";
    // From the second of two rows, the first press up reaches the first row and the second press
    // reaches the tab.
    for (size_t i = 0; i < shown.size(); ++i) Press(PadButton::Up);
    EXPECT_EQ(UI::Selected(), FindObject("Achievements/Layout/Safe/Frame/Tabs/All"));
    Press(PadButton::Up);
    EXPECT_EQ(UI::Selected(), FindObject("Achievements/Layout/Safe/Frame/Return"));
    Press(PadButton::South);
    ASSERT_TRUE(RunUntil([] { return Pause().IsOpen(); }));
    EXPECT_FALSE(AchievementVisual::Instance->IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    // The keepers ask after the achievements that this short list leaves out.
    TakeLogged(LogLevel::Error, "is not in the current dictionary");
}

TEST_F(HiddenRowTest, AnEmptyTabSaysSo) {
    EnterLobby();
    ASSERT_NO_FATAL_FAILURE(OpenScreen());
    Object& frame = *Scenes::FindNamed("Achievements")->Find("Layout/Safe/Frame");
    EXPECT_FALSE(frame.Find("List/Empty")->IsActive());
    // Nothing has been unlocked in this test, so this tab has no rows and the note takes their
    // place.
    Click("Achievements/Layout/Safe/Frame/Tabs/Unlocked");
    EXPECT_TRUE(frame.Find("List/Empty")->IsActive());
    EXPECT_THAT(ShownTexts(), Contains("Nothing here yet."));
    TakeLogged(LogLevel::Error, "is not in the current dictionary");
}

TEST_F(WindowsTest, TheDeveloperPanelIsSeenOnlyWhenAskedForAndJumpsToAPhase) {
    EnterLobby();
    EXPECT_FALSE(IsShown("Developer", "Safe/Panel"));
    // The flag is set before the run starts, and the panel is looked for once the run is up.
    Testing::DeveloperMode = true;
    StartRun();
    ASSERT_TRUE(IsShown("Developer", "Safe/Panel"));
    Click("Developer/Safe/Panel/Phase 3");
    ASSERT_TRUE(RunUntil([] { return Phase() == DungeonPhase::Phase_3; }));
    ASSERT_NO_FATAL_FAILURE(WaitForLevel());
    EXPECT_EQ(Game().CurrentTimesToChangePhase(), 1);

    ASSERT_NO_FATAL_FAILURE(Die());
    // This revive needs neither a totem nor an ad: the death window closes with no WatchAd in
    // between.
    Click("Developer/Safe/Panel/Revive");
    ASSERT_TRUE(RunUntil([] { return !Death().IsOpen(); }));
    EXPECT_FALSE(HeroHealth().IsDead());
}

TEST_F(WindowsTest, TheDeveloperPanelLeavesTheMovementKeysToThePlayer) {
    Testing::DeveloperMode = true;
    EnterLobby();
    // In the lobby a phase button jumps nowhere, and the click leaves the mouse over the panel.
    Click("Developer/Safe/Panel/Phase 2");
    RunSeconds(0.5f);
    const Vec2 start = Hero().Position();
    // S and W can undo each other, so D is there to carry the player away from the start. Down is
    // among the keys because it also moves a selection, which must not end up in the panel.
    for (const Key key : {Key::S, Key::W, Key::D, Key::Down}) {
        Hold(key);
        RunSeconds(0.3f);
        Release(key);
    }
    const Ref<Object> focused = UI::Selected();
    // The message is built only when the check fails, and then focused is set, so following it
    // there is sound.
    EXPECT_FALSE(focused && focused->IsUnder(*FindObject("Developer"))) << focused->Path() << " took the keys";
    EXPECT_GT(Distance(Hero().Position(), start), 1);
}

TEST_F(WindowsTest, TheLastBossLeadsThroughTheSummaryToTheLobbyWithHardMode) {
    StartRun();
    // From the last phase, two skipped levels lead to the boss level, which the ASSERT confirms.
    // Asking for the next phase there ends the run and brings up the summary.
    DungeonPhaseManager::Instance->SetDungeonPhase(DungeonPhase::Phase_5);
    SkipLevel();
    SkipLevel();
    ASSERT_TRUE(Game().IsInBossLevel());
    Game().NextDungeonPhase();
    ASSERT_TRUE(RunUntil([] { return IsShown("Run Windows", "Summary/Frame/Content/Continue"); }, 30));
    EXPECT_FALSE(CloudTransitionManager::Instance->IsShowingClouds()) << "the summary is not behind the curtain";
    EXPECT_TRUE(Saved().HardModeUnlocked());
    Press(Key::Escape);
    EXPECT_TRUE(CongratulationsLayoutManager::Instance->IsShown()) << "the back key does not close it";
    Click("Summary/Frame/Content/Continue");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));
    RunSeconds(4);
    // The door is looked for by name after the lobby has had time to set itself up; a reference to
    // nothing would count as false.
    EXPECT_TRUE(Scenes::FindNamed("Hard Door"));
}

TEST_F(WindowsTest, TheSummaryAnswersTheGamepadAloneAndKeepsASelectionWhenItsOfferGoes) {
    StartRun();
    Coins().AddSilverCoins(30, true);
    DungeonPhaseManager::Instance->SetDungeonPhase(DungeonPhase::Phase_5);
    SkipLevel();
    SkipLevel();
    Game().NextDungeonPhase();
    ASSERT_TRUE(RunUntil([] { return IsShown("Run Windows", "Summary/Frame/Content/Continue"); }, 30));
    // Continue holds the selection when the summary is up, so one press up moves to the offer
    // beside the silver.
    Press(PadButton::Up);
    EXPECT_EQ(UI::Selected(), FindObject("Summary/Frame/Content/Coins/CoinsGained/Silver/Offer"));
    Press(PadButton::South);
    ASSERT_NO_FATAL_FAILURE(WatchAd());
    RunSeconds(0.5f);
    EXPECT_EQ(Coins().GetSilverInGame(), 60);
    // Checked with ASSERT because the next line follows the reference.
    ASSERT_TRUE(UI::Selected());
    EXPECT_TRUE(UI::Selected()->IsActive()) << "the selection does not stay on the offer that has gone";
    Press(PadButton::Down);
    EXPECT_EQ(UI::Selected(), FindObject("Continue"));
    Press(PadButton::South);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }));
}

TEST_F(WindowsTest, TheCongratulationIsTypedByCharacters) {
    StartRun();
    // The Spanish text begins with an inverted exclamation mark, two bytes in UTF-8. Typing byte
    // by byte would show half of it for a step.
    LocalizationSystem::SetNewLanguage(Language::SPANISH);
    Game().ShowCongratulationsEndGame();
    const Text& typed = *Scenes::FindNamed("Congratulations")->GetComponent<Text>();
    const std::string whole = LocalizationSystem::GetLocalizedText("_CONGRATS");
    ASSERT_EQ(whole.rfind("\u00a1", 0), 0u) << "the text starts with a letter of two bytes";
    int steps = 0;
    // Looks at the label after each frame and counts a step whenever its text has changed. The
    // continue still runs the next frame, as that stands in the loop's header.
    for (std::string last; typed.GetText() != whole; RunFrames(1)) {
        ASSERT_LT(steps, 2000);
        if (typed.GetText() == last) continue;
        last = typed.GetText();
        ++steps;
        // Half a character would not survive decoding and encoding, and the next check makes sure
        // that the typed text is a beginning of the whole.
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(last)), last);
        EXPECT_EQ(whole.rfind(last, 0), 0u);
    }
    // The loop ends on the full text without counting it, so a text of 5 characters gives 4 steps.
    // Two characters typed within one frame would make the count too small.
    EXPECT_EQ(steps, std::ssize(Utf8::Decode(whole)) - 1);
}

// Needs no running game, as ExchangeFor works from the rarity alone. A value outside the four
// rarities pays 0.
TEST(ExchangeTest, EachRarityHasItsSilver) {
    EXPECT_EQ(ItemExchangeGroup::ExchangeFor(WeaponRarityType::Common), 15);
    EXPECT_EQ(ItemExchangeGroup::ExchangeFor(WeaponRarityType::Rare), 25);
    EXPECT_EQ(ItemExchangeGroup::ExchangeFor(WeaponRarityType::Epic), 35);
    EXPECT_EQ(ItemExchangeGroup::ExchangeFor(WeaponRarityType::Legendary), 50);
    EXPECT_EQ(ItemExchangeGroup::ExchangeFor(static_cast<WeaponRarityType>(7)), 0);
}

}  // namespace
}  // namespace duskar
