#include "platform/input/input.h"

#include "platform/input/input_map.h"
#include "support/harness.h"

namespace duskar {
namespace {

using Phase = TouchEvent::Phase;
using testing::ElementsAre;

std::string Shown(ButtonState state) {
    return fmt::format("{}{}{}", state.pressed ? "v" : "", state.held ? "_" : "", state.released ? "^" : "");
}

Vec2 Movement() { return {Input::Axis("MovementHorizontal"), Input::Axis("MovementVertical")}; }

/// Writes down every notification.
class Listener : public Component {
public:
    void OnCreate() override {
        Input::OnLastControllerChanged().Subscribe(this, [this](const Controller& c) { heard.push_back(c.name); });
        Input::OnControllerConnected().Subscribe(this, [this](const Controller& c) { heard.push_back("+" + c.name); });
        Input::OnControllerDisconnected().Subscribe(this,
                                                    [this](const Controller& c) { heard.push_back("-" + c.name); });
    }
    void OnAppFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }

    std::vector<std::string> heard;
};

class InputTest : public EngineTest {
protected:
    Ref<Listener> Listen() { return Object::Create("Listener")->AddComponent<Listener>(); }
};

TEST_F(InputTest, AnActionIsHeldWhileAnyOfItsControlsIs) {
    const std::pair<std::vector<InputEvent>, const char*> frames[] = {
        {{KeyEvent{Key::Space, true}}, "v_"},
        {{KeyEvent{Key::Space, true}}, "_"},
        {{MouseButtonEvent{MouseButton::Left, true}, KeyEvent{Key::Space, false}}, "_"},
        {{MouseButtonEvent{MouseButton::Left, false}}, "^"},
        {{}, ""},
        {{KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}}, "v^"},
        {{PadConnectionEvent{3, true}, PadAxisEvent{3, PadAxis::RightTrigger, 0.3f}}, ""},
        {{PadAxisEvent{3, PadAxis::RightTrigger, 0.8f}}, "v_"},
        {{PadConnectionEvent{3, false}}, "^"},
    };
    for (const auto& [events, expected] : frames) {
        std::ranges::for_each(events, Input::Inject);
        RunFrames();
        EXPECT_EQ(Shown(Input::Action("Attack")), expected) << "in frame " << Time::Frame();
    }
    EXPECT_THROW(Input::Action("Atack"), std::invalid_argument);
}

TEST_F(InputTest, AxesTakeKeysAndSticksWithARoundDeadZone) {
    Send({KeyEvent{Key::D, true}, KeyEvent{Key::Right, true}, KeyEvent{Key::S, true}});
    EXPECT_EQ(Movement(), Vec2(1, -1));
    Send({KeyEvent{Key::A, true}, KeyEvent{Key::S, false}});
    EXPECT_EQ(Movement(), Vec2(0));

    Launch();
    PushStick({0.15f, -0.15f});
    EXPECT_EQ(Movement(), Vec2(0));
    EXPECT_FALSE(Input::LastController()) << "drift is not use";
    PushStick({-0.98f, 0.2f});
    EXPECT_NEAR(Distance(Movement(), {-0.98f, 0.2f}), 0, 0.01f);
}

TEST_F(InputTest, FollowsTheDeviceInUse) {
    const Ref<Listener> listener = Listen();
    Press(Key::W);
    Press(Key::A);
    EXPECT_EQ(Input::GlyphOf("Interact"), "glyphs/key_e");
    MoveMouse({5, 6});
    Send({PadConnectionEvent{1, true, "First"}, PadConnectionEvent{2, true, "Second"}});
    Send({PadButtonEvent{2, PadButton::South, true}});
    EXPECT_EQ(Input::GlyphOf("Attack"), "glyphs/pad_right_trigger");
    EXPECT_EQ(Input::PressedGamepad().value().name, "Second");
    Send({PadConnectionEvent{1, false}});
    EXPECT_TRUE(Input::Action("Interact").held);
    Send({PadConnectionEvent{2, false}, PadButtonEvent{2, PadButton::North, true}});
    EXPECT_EQ(Shown(Input::Action("Interact")), "^");

    EXPECT_THAT(listener->heard, ElementsAre("Keyboard", "Mouse", "+First", "+Second", "Second", "-First", "-Second"));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    const Ref<Listener> listener = Listen();
    PushStick({1, 0});
    Send({KeyEvent{Key::Space, true}, TouchEvent{0, Phase::Down, {1, 1}}});
    listener->heard.clear();

    Send({FocusEvent{false}, FocusEvent{false}, PauseEvent{true}});
    EXPECT_EQ(Shown(Input::Action("Attack")), "^");
    EXPECT_EQ(Shown(Input::PointerButton()), "^");
    EXPECT_EQ(Movement(), Vec2(0));
    Send({PauseEvent{false}, FocusEvent{true}, QuitEvent{}});
    EXPECT_THAT(listener->heard, ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(InputTest, OnAPhoneTheMouseIsOneMoreFinger) {
    options.platform = PlatformKind::Phone;
    Launch();
    MoveMouse({10, 20});
    EXPECT_TRUE(Input::Touches().empty());
    Hold(MouseButton::Left);
    Send({MouseMoveEvent{{30, 40}}, TouchEvent{0, Phase::Down, {500, 50}}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
    EXPECT_FALSE(Input::HasMouse() || Input::Action("Attack").held);
    EXPECT_EQ(Input::GlyphOf("Interact"), "");

    Release(MouseButton::Left);
    EXPECT_EQ(Shown(Input::Touches()[0].state), "^");
    RunFrames();
    EXPECT_EQ(Input::PointerPosition(), Vec2(500, 50));
}

TEST_F(InputTest, ALockedCursorStaysPutButMovingItCountsAsUse) {
    MoveMouse({10, 20});
    Press(PadButton::South);
    Input::SetCursorLock(CursorLock::Locked);
    MoveMouse({90, 90});
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    EXPECT_FALSE(Input::HasMouse());
    EXPECT_EQ(Input::LastController()->type, ControllerType::Mouse);
}

TEST_F(InputTest, TypingWorksNoActionEvenWithTheKeyThatEndsIt) {
    Input::SetTextEntry(true);
    Send({KeyEvent{Key::E, true}, TextEvent{"é"}, KeyEvent{Key::Enter, true}});
    EXPECT_THAT(Input::Keystrokes()[1].text, "é");
    EXPECT_EQ(Input::Keystrokes()[2].key, Key::Enter);
    EXPECT_FALSE(Input::Action("Interact").held);

    Input::SetTextEntry(false);
    Hold(Key::Enter);
    EXPECT_EQ(Shown(Input::Action("Submit")), "");
    Release(Key::Enter);
    Hold(Key::Enter);
    EXPECT_EQ(Shown(Input::Action("Submit")), "v_");
}

TEST(InputMapTest, NamesTheLineOfAControlThatDoesNotExist) {
    const DataNode data = DataNode::Parse("deadZone: 0\nactions:\n  Jump: [key/1, key/f10, key/spaec]", "input.yaml");
    EXPECT_THAT([&] { InputMap{data}; }, testing::ThrowsMessage<DataError>(testing::ContainsRegex("yaml:3.*spaec")));
}

}  // namespace
}  // namespace duskar
