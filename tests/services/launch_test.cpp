/*
 * Checks what a launch does in its first scene: it fills a loading screen and counts the launch,
 * asks a phone with an older build to update, and adds a debug console if the served settings want
 * one. Tests of the last two serve their settings first, then launch and start the scene again.
 * Whether the screen has been passed is remembered for one launch, while the count is saved and
 * grows across launches.
 */
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/device/browser.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets/debug_console.h"
#include "platform/ui/widgets/scroll_view.h"
#include "services/launch/fake_loading_screen.h"
#include "services/online_test.h"

namespace duskar {
namespace {

class LaunchTest : public OnlineTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the choice is already made when the set-up
    // begins.
    LaunchTest() { isFirstScene = true; }

    /// The checks give up when the first probe has not come back a second after their scene starts, and the stepped
    /// clock outruns the wall clock. So they are made in the scene's second start, once the game is online.
    void StartAgainOnline() {
        RunUntilOnline();
        Scenes::Load(Scenes::ActiveName());
        RunFrames(2);
        // 1.5 s outlasts the second after which the checks give up, so their outcome is settled
        // when this returns.
        RunSeconds(1.5f);
    }
};

TEST_F(LaunchTest, TheLaunchScreenFillsOnceALaunchAndCountsTheLaunches) {
    const Ref<Object> screen = FindObject("Launch/LaunchScreen");
    EXPECT_FALSE(*FakeLoadingScreen::hasPassedLoadingScreen);
    RunSeconds(1.2f);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(*FakeLoadingScreen::hasPassedLoadingScreen);
    EXPECT_EQ(Settings::GetInt("OpenCount"), 1);

    // The same scene again in this launch shows no screen, and counts nothing.
    Scenes::Load(Scenes::ActiveName());
    RunFrames(2);
    // The screen is looked up afresh, because the earlier reference belongs to the scene that was
    // replaced.
    EXPECT_FALSE(FindObject("Launch")->Find("LaunchScreen")->IsActive());
    EXPECT_EQ(Settings::GetInt("OpenCount"), 1);

    // Two more launches take the count from 1 to 3, and neither has to wait for its screen to
    // fill.
    Launch();
    Launch();
    EXPECT_EQ(Settings::GetInt("OpenCount"), 3);
}

TEST_F(LaunchTest, TheLaunchCountStopsAtItsLargest) {
    // The game is closed before its settings file is replaced, so the next launch starts from the
    // written count. That is the largest 32-bit int, and adding one would overflow.
    Close();
    WriteFileAtomically(DataDir() / "settings.json", AsBytes(R"({"OpenCount": 2147483647})"));
    Launch();
    RunSeconds(1.2f);
    EXPECT_EQ(Settings::GetInt("OpenCount"), std::numeric_limits<int>::max());
}

TEST_F(LaunchTest, AnOlderBuildOnAPhoneIsSentToTheStore) {
    struct Case {
        PlatformKind platform;
        const char* serverVersion;
        bool asksToUpdate;
    };
    // The popup appears for 2 but not for 1 or 0, and text that is no number counts as no update.
    // The last row repeats the 2 on a desktop, where the platform alone prevents the popup.
    const Case cases[] = {{PlatformKind::Phone, "2", true},
                          {PlatformKind::Phone, "1", false},
                          {PlatformKind::Phone, "0", false},
                          {PlatformKind::Phone, "two", false},
                          {PlatformKind::Desktop, "2", false}};
    for (const Case& test : cases) {
        options.platform = test.platform;
        ServeSettings(fmt::format("CurrentVer,{}\n", test.serverVersion));
        Launch();
        StartAgainOnline();
        const auto& popup = *Varnis::MessagePopupUIBase::Instance;
        EXPECT_EQ(popup.IsShown(), test.asksToUpdate) << test.serverVersion;
        if (!test.asksToUpdate) continue;
        EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Attention", "Update"}));
        RunSeconds(0.5f);  // the popup's tween
        Click("Positive");
        RunSeconds(0.5f);
        // ElementsAre matches the whole list, so the button has opened the store page once and
        // nothing else.
        EXPECT_THAT(Browser::OpenedPages(), testing::ElementsAre(STORE_PAGE));
    }
}

TEST_F(LaunchTest, TheSettingsFileCanShowTheDebugConsole) {
    // The order matters: the loop ends on "1", which leaves a console in the scene for the lines
    // after it.
    for (const char* value : {"0", "1"}) {
        ServeSettings(fmt::format("ShowDebugConsole-Android,{}\n", value));
        Launch();
        StartAgainOnline();
        EXPECT_EQ(static_cast<bool>(Scenes::FindNamed("DebugConsole")), value == std::string("1")) << value;
    }
    FindObject("DebugConsole")->GetComponent<DebugConsole>()->Toggle();
    RunFrames(2);
    EXPECT_THAT(ShownTexts(), testing::Contains("Showing debug console"));
}

TEST_F(LaunchTest, TheDebugConsoleFollowsTheLogUnlessScrolledUp) {
    ServeSettings("ShowDebugConsole-Android,1\n");
    Launch();
    StartAgainOnline();
    const Ref<Object> console = FindObject("DebugConsole");
    console->GetComponent<DebugConsole>()->Toggle();
    for (int i = 0; i < 250; ++i) Log::Info("line {}", i);
    Log::Write(LogLevel::Info, "<color=red>Something failed.</color>");
    RunSeconds(0.5f);
    EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"line 100", "line 249", "Something failed."}));
    EXPECT_THAT(ShownTexts(), testing::Not(testing::Contains("line 50"))) << "at most 200 rows";

    ScrollView& list = *console->Find("Safe/Panel/List/Viewport")->GetComponent<ScrollView>();
    // A height of 1 is the top of the list and 0 the bottom. Going back to the bottom is enough to
    // bring in the message held back meanwhile; no new one has to be logged.
    list.SetNormalizedPosition({0, 1});
    Log::Info("while reading");
    RunSeconds(0.5f);
    EXPECT_THAT(ShownTexts(), testing::Not(testing::Contains("while reading"))) << "the rows stand still";
    list.SetNormalizedPosition({0, 0});
    RunSeconds(0.5f);
    EXPECT_THAT(ShownTexts(), testing::Contains("while reading"));
}

}  // namespace
}  // namespace duskar
