/*
 * Drives the main menu and its options window with clicks, keys, pad buttons and slider values,
 * then checks what is shown, which scene is active and what is stored. The fixture starts each
 * test at the launch screen, and WaitForMenu brings it to the menu, from where a test opens the
 * options or starts a play. Settings outlive Launch, so a test launches again in its middle to see
 * what was remembered. Windows take time to open and close, so inputs are spaced by a wait for a
 * state or by half a second.
 */
#include "framework/audio/audio_manager.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/render/atlas.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/menus/menu_manager.h"
#include "screens/menus/options_manager_ui.h"
#include "services/launch/fake_loading_screen.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

using testing::Contains;
using testing::Not;

/// The game as a stranger starts it: the launch screen, then the main menu.
class MenuTest : public GameTest {
protected:
    // Also runs when a test launches again by itself. The first test looks for the launch screen
    // straight after this, with no wait of its own, so the extra frames belong here.
    void Launch() override {
        GameTest::Launch();
        RunFrames(2);
    }

    // A timeout ends only this helper, not the test that called it, as ASSERT_TRUE returns from
    // the function it stands in.
    void WaitForMenu() {
        ASSERT_TRUE(
            RunUntil([] { return *FakeLoadingScreen::hasPassedLoadingScreen && MenuManager::Instance->IsOpen(); }));
        RunFrames(2);
    }

    static OptionsManagerUI& Options() { return *OptionsManagerUI::Instance; }
    // Gives the markup of the text under the button, not a picture; it is empty while no glyph is
    // shown.
    std::string GlyphOf(std::string_view button) {
        return FindObject(fmt::format("{}/Glyph", button))->GetComponent<Text>()->GetText();
    }
    // Asks for both, as one window may have closed before the other has opened. Being static and
    // without arguments, it can be handed to RunUntil as it is.
    static bool IsOnMenu() { return MenuManager::Instance->IsOpen() && !Options().IsOpen(); }
    static Slider& MusicSlider() {
        return *Scenes::FindPath("Options/Layout/Frame/Content/Music/Slider")->GetComponent<Slider>();
    }

    // The options button must be locked as soon as Play is clicked, while the menu scene is still
    // there. It waits only until that scene is left; the caller checks which one came.
    void PlayFromMenu() {
        WaitForMenu();
        Click("Buttons/Play");
        EXPECT_FALSE(FindObject("Buttons/Options")->GetComponent<Button>()->IsInteractable());
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() != "Level_Menu"; }));
    }
};

TEST_F(MenuTest, TheFirstPlayTellsTheStoryAndEveryLaterOneGoesStraightToTheLobby) {
    EXPECT_TRUE(Scenes::FindPath("Launch/LaunchScreen")->IsActive());
    EXPECT_EQ(FakeLoadingScreen::GetOpenCount(), 1);

    PlayFromMenu();
    EXPECT_EQ(Scenes::ActiveName(), "SC_IntroGame");
    Hold(Key::Space);  // types the story quicker
    // The story has to play out first, so this wait is given a limit of its own.
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_Lobby"; }, 60));
    Release(Key::Space);
    // The story's end leaves this mark, and the two later plays go straight to the lobby because
    // of it.
    EXPECT_EQ(Settings::GetInt("CutsceneIntro"), 1);

    // Back on the menu in the same launch, the launch screen is not shown again.
    LoadScene("Level_Menu");
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindPath("Launch/LaunchScreen")->IsActive());
    PlayFromMenu();
    EXPECT_EQ(Scenes::ActiveName(), "SC_Lobby");

    // Nor is the story, at the next launch.
    Launch();
    PlayFromMenu();
    EXPECT_EQ(Scenes::ActiveName(), "SC_Lobby");
    // Counted over both launches: one showing each, and none for the return to the menu in
    // between.
    EXPECT_EQ(FakeLoadingScreen::GetOpenCount(), 2);
}

TEST_F(MenuTest, TheOptionsOpenAndCloseByMouseKeyboardAndGamepad) {
    WaitForMenu();
    EXPECT_EQ(UI::Selected(), FindObject("Buttons/Play"));

    Click("Buttons/Options");
    ASSERT_TRUE(RunUntil([] { return Options().IsOpen(); }));
    EXPECT_FALSE(MenuManager::Instance->IsOpen());
    // Lets the window finish opening before its close button is clicked.
    RunSeconds(0.5f);
    Click("Options/Layout/Frame/Close");
    ASSERT_TRUE(RunUntil(IsOnMenu));

    Press(Key::Down);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntil([] { return Options().IsOpen(); }));
    EXPECT_EQ(UI::Selected(), FindObject("Master/Slider"));
    Press(Key::Escape);
    // Checked with no wait, unlike after the close button: the back action must have taken effect
    // by the time Press returns.
    EXPECT_TRUE(IsOnMenu());

    RunSeconds(0.5f);
    // The last input came from the keyboard, so no pad glyph is shown until the pad is used.
    EXPECT_EQ(GlyphOf("Buttons/Play"), "");
    Press(PadButton::Down);
    // On the gamepad, the button in focus shows the pad's button that presses it.
    EXPECT_EQ(GlyphOf("Buttons/Options"), "<sprite name=glyphs/pad_south>");
    EXPECT_EQ(GlyphOf("Buttons/Play"), "");
    Press(PadButton::South);
    ASSERT_TRUE(RunUntil([] { return Options().IsOpen(); }));
    Press(PadButton::East);
    EXPECT_TRUE(IsOnMenu());
    // The back action on the menu itself leaves it as it is.
    Press(Key::Escape);
    EXPECT_TRUE(IsOnMenu());
}

TEST_F(MenuTest, ALanguageButtonTranslatesWhatIsShownAtOnceAndIsRemembered) {
    // The button of the language in use looks chosen.
    const auto chosen = [this](std::string_view button) {
        return FindObject(button)->GetComponent<Image>()->GetSprite() == Atlas::GetSprite("ui/button_gold");
    };
    WaitForMenu();
    Click("Buttons/Options");
    RunSeconds(0.5f);
    EXPECT_TRUE(chosen("English"));
    EXPECT_FALSE(chosen("Spanish"));
    Click("Spanish");
    // Checked right after the click: texts already on screen must change without the window being
    // opened again.
    EXPECT_THAT(ShownTexts(), Contains("Opciones"));
    EXPECT_THAT(ShownTexts(), Contains("Música"));
    EXPECT_TRUE(chosen("Spanish"));
    EXPECT_FALSE(chosen("English"));
    Click("English");
    EXPECT_THAT(ShownTexts(), Contains("Options"));
    EXPECT_THAT(ShownTexts(), Not(Contains("Opciones")));

    // Ends on Spanish, which a first launch does not choose, so finding it after Launch proves
    // that it was stored.
    Click("Spanish");
    Launch();
    WaitForMenu();
    EXPECT_THAT(ShownTexts(), Contains("Jugar"));
    Click("Buttons/Options");
    RunSeconds(0.5f);
    EXPECT_TRUE(chosen("Spanish"));
}

TEST_F(MenuTest, ErasingAllDataAsksFirst) {
    WaitForMenu();
    // One value goes into the player's record and one into the settings, as erasing has to clear
    // both.
    PlayerLoadedManager::Instance->GetPlayerData().SetHardModeUnlocked(true);
    PlayerLoadedManager::Instance->SavePlayerData(true);
    Settings::SetInt("CutsceneIntro", 1);
    Click("Buttons/Options");
    RunSeconds(0.5f);

    const Ref<Button> erase = FindObject("Erase")->GetComponent<Button>();
    // Opens the question anew each time. The erase button must be locked while the question is
    // open, and is checked before the popup has settled.
    const auto ask = [&] {
        Click(Ref(&erase->GetObject()));
        EXPECT_FALSE(erase->IsInteractable());
        RunSeconds(0.5f);
        EXPECT_THAT(ShownTexts(), Contains("Attention"));
    };

    // Declined with the button, and with the back action, which leaves the options open.
    ask();
    Click("Negative");
    RunSeconds(0.5f);
    ask();
    Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(Options().IsOpen());
    EXPECT_FALSE(Varnis::MessagePopupUIBase::Instance->IsShown());
    EXPECT_TRUE(erase->IsInteractable());
    EXPECT_EQ(Settings::GetInt("CutsceneIntro"), 1);
    EXPECT_TRUE(PlayerLoadedManager::Instance->GetPlayerData().HardModeUnlocked());

    ask();
    Click("Positive");
    RunSeconds(0.5f);
    EXPECT_TRUE(erase->IsInteractable());
    // Has, not GetInt, so that the key must be gone and not merely zero.
    EXPECT_FALSE(Settings::Has("CutsceneIntro"));
    EXPECT_FALSE(PlayerLoadedManager::Instance->GetPlayerData().HardModeUnlocked());
}

// Fifteen places make 14 steps, so a value is rounded to the nearest multiple of 1/14.
TEST_F(MenuTest, AVolumeSliderStopsAtFifteenPlacesAndClicksOnlyAtANewOne) {
    WaitForMenu();
    Click("Buttons/Options");
    RunSeconds(0.5f);
    Slider& music = MusicSlider();
    EXPECT_EQ(music.Value(), 1);

    music.SetValue(0.52f);  // 7.28 steps of 1/14
    EXPECT_FLOAT_EQ(music.Value(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::GetAudioVolume(AudioType::Music), 0.5f);
    EXPECT_EQ(Playing(ActionType::MoveUI), 1);
    // Lets the first click's sound end, so that a count of 0 below means that no new one began.
    RunSeconds(1);

    // Less than half a step away, it snaps back in silence.
    music.SetValue(0.53f);
    // 0.53 is 7.42 steps, which rounds to 7 again, or 0.5.
    EXPECT_FLOAT_EQ(music.Value(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::GetAudioVolume(AudioType::Music), 0.5f);
    EXPECT_EQ(Playing(ActionType::MoveUI), 0);

    // One push of a key is one step.
    Click(Ref(&music.GetObject()));
    // The click above gives the slider the focus. The result holds only if that click leaves the
    // value at 7/14, one step above 6/14.
    Press(Key::Left);
    EXPECT_NEAR(music.Value(), 6 / 14.0f, 1e-5f);
    EXPECT_NEAR(AudioManager::GetAudioVolume(AudioType::Music), 6 / 14.0f, 1e-5f);
    EXPECT_EQ(Playing(ActionType::MoveUI), 1);
}

TEST_F(MenuTest, TheArtworkFloatsUpAndDownAboutItsPlace) {
    WaitForMenu();
    const RectTransform& dragon = RectTransform::Of(*FindObject("Title/Dragon"));
    const float rest = -150;  // where the title places it
    float lowest = dragon.AnchoredPosition().y;
    float highest = lowest;
    // The 480 frames have to take in a whole rise and fall, or the extremes would be missed. With
    // the place at -150, they are expected near -138 and -162.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        RunFrames();
        lowest = std::min(lowest, dragon.AnchoredPosition().y);
        highest = std::max(highest, dragon.AnchoredPosition().y);
    }
    // The islands rise 12 units above their place and sink 12 below it.
    EXPECT_NEAR(highest - rest, 12, 0.5f);
    EXPECT_NEAR(rest - lowest, 12, 0.5f);
}

TEST_F(MenuTest, OnAPhoneEveryButtonAnswersATap) {
    // Set before Launch, which starts the game anew as a phone. This is the launch setup of the
    // fixture, not the window that Options() gives.
    options.platform = PlatformKind::Phone;
    Launch();
    WaitForMenu();
    Click("Buttons/Options");
    ASSERT_TRUE(RunUntil([] { return Options().IsOpen(); }));
    RunSeconds(0.5f);
    Click("Options/Layout/Frame/Close");
    ASSERT_TRUE(RunUntil(IsOnMenu));
    PlayFromMenu();
    EXPECT_EQ(Scenes::ActiveName(), "SC_IntroGame");
}

}  // namespace
}  // namespace duskar
