/*
 * Sends key, mouse and gamepad input to a nearly empty scene and checks how the game reacts to the
 * device in use: its announcements, the cursor lock, its own pointer and the button glyphs. The
 * manager and the pointer come from scene templates, so a scene must be loaded before their
 * instances are touched.
 */
#include "framework/devices/controller_manager.h"
#include "framework/devices/mouse_follower.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

class DevicesTest : public GameTest {
protected:
    void LoadEmptyScreen() {
        LoadSceneText("objects: [{use: templates/scenes/services}, {use: templates/scenes/interface}]");
        RunFrames();
    }

    static Ref<Object> Pointer() { return MouseFollower::Instance->GetObject().Find("Icon"); }
};

TEST_F(DevicesTest, OnlyASwitchToOrFromTheGamepadIsAnnounced) {
    LoadEmptyScreen();
    std::string heard;
    ControllerManager& devices = *ControllerManager::Instance;
    // The listeners write into one string, which records the order of the announcements as well as
    // their number.
    devices.OnControlPadChanged.Subscribe(&devices, [&] { heard += "pad "; });
    devices.OnMouseKeyboardChanged.Subscribe(&devices, [&] { heard += "desk "; });

    Press(Key::W);
    MoveMouse({10, 10});
    Press(PadButton::North);
    EXPECT_EQ(Input::GetCursorLock(), CursorLock::Locked);
    EXPECT_EQ(ControllerManager::CursorOnResumeGame(), CursorLock::Locked);

    MoveMouse({20, 20});
    Press(Key::W);
    MoveMouse({30, 30});
    // The first key press and mouse move are silent, since no gamepad was in use before them.
    // Going from keyboard to mouse later is silent too.
    EXPECT_EQ(heard, "pad desk ");
    EXPECT_EQ(Input::GetCursorLock(), CursorLock::None);
}

TEST_F(DevicesTest, AMouseInUseIsStillKnownInTheNextScene) {
    LoadEmptyScreen();
    MoveMouse({10, 10});
    LoadEmptyScreen();
    // No input follows the second load, so this answer must rest on the mouse use remembered from
    // the scene before.
    EXPECT_EQ(ControllerManager::CursorOnResumeGame(), CursorLock::Confined);
}

TEST_F(DevicesTest, TheGamesOwnPointerShowsOnlyForAMouse) {
    LoadEmptyScreen();
    EXPECT_FALSE(Input::IsCursorVisible());
    EXPECT_FALSE(Pointer()->IsActive());

    MoveMouse({300, 200});
    EXPECT_TRUE(Pointer()->IsActive());
    EXPECT_LT(Distance(Pointer()->Position(), {300, 200}), 0.01f);

    Press(PadButton::North);
    EXPECT_FALSE(Pointer()->IsActive());

    options.platform = PlatformKind::Phone;
    // A changed platform counts only after a new launch, and the new game needs its scene again.
    // On a phone the pointer has no instance at all.
    Launch();
    LoadEmptyScreen();
    EXPECT_FALSE(MouseFollower::Instance);
}

TEST_F(DevicesTest, ASelectedButtonShowsItsGlyphUnlessTheKeyboardOrTheMouseIsInUse) {
    LoadEmptyScreen();
    // In the scene text, two dots refer to the parent, the button, and one dot to the label's own
    // object.
    const Ref<Object> button = Spawn(R"(
        components: {Canvas: {}, Button: {}}
        children: [{components: {Text: {}, GlyphButtonHelper: {button: .., glyphLabel: .}}}]
    )");
    const Ref<Text> label = button->GetComponentInChildren<Text>();
    RunFrames();
    EXPECT_EQ(label->GetText(), "") << "not selected";

    // Before any device has been used, neither flag is set.
    UI::Select(button);
    RunFrames();
    EXPECT_EQ(label->GetText(), "<sprite name=glyphs/pad_south>");

    Press(Key::X);
    EXPECT_EQ(label->GetText(), "");
    Press(PadButton::North);
    UI::Select(button);  // the gamepad's focus goes to the top window, and this test has none
    RunFrames();
    EXPECT_EQ(label->GetText(), "<sprite name=glyphs/pad_south>");
    MoveMouse({40, 40});
    RunFrames();
    EXPECT_EQ(label->GetText(), "");
}

}  // namespace
}  // namespace duskar
