/*
 * Drives buttons, sliders, lists, text fields and the on-screen joystick with simulated mouse,
 * touch, gamepad and keyboard input, and checks what they do and how they look. Each test shows a
 * small tree written as text, finds objects in it by name and sends input at screen points counted
 * from the bottom left of a 1920 by 1080 screen. Button clicks are gathered by name in a list
 * shared through the fixture, so one assertion covers both which buttons fired and in what order.
 * Text fields have a fixture of their own, which opens a field and starts editing it.
 */
#include "platform/render/atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui_test.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/on_screen_joystick.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_input.h"

namespace duskar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = TouchEvent::Phase;

// The window covers x 660 to 1260 and y 240 to 840. Padding leaves 500 by 500, shared by three
// rows of about 153 each. Volume is thus 500 wide, from 710 to 1210, while Back and Accept get
// (500 - 20) / 2 = 240 each.
constexpr const char* WINDOW = R"(
  - name: Window
    components:
      RectTransform: {size: [600, 600]}
      Image: {blocksPointer: true}
      CanvasGroup: {}
      VerticalLayout: {padding: 50, spacing: 20, expand: true}
    children:
      - name: Volume
        components: {Slider: {handle: ./Handle, maxValue: 10}}
        children: [{name: Handle, components: {RectTransform: {size: 40}}}]
      - {name: Locked, components: {Button: {interactable: false}}}
      - components: {HorizontalLayout: {spacing: 20, expand: true}}
        children:
          - {name: Back, components: {Image: {sprite: ui/button_red}, Button: {}}}
          - {name: Accept, components: {Button: {}}})";

class ControlsTest : public UITest {
protected:
    /// Shows the objects and notes every click on their buttons.
    void ShowButtons(std::string_view children, int order = 0) {
        for (const auto& button : Show(children, order)->GetComponentsInChildren<Button>()) NoteClicks(*button);
    }

    void NoteClicks(Button& button) {
        // The button's name is read when the click comes, and the button itself is the subscriber,
        // so the captured reference is used only by its own event.
        button.OnClick.Subscribe(&button, [this, &button] { clicks.push_back(button.GetObject().Name()); });
    }

    /// Twenty rows of 100 in a view of 400, with a button under it.
    Ref<ScrollView> ShowList() {
        Show(R"(
          - name: List
            components: {RectTransform: {size: 400}, RectMask: {}, ScrollView: {content: Rows, verticalScrollbar: Bar}}
            children:
              - name: Rows
                components:
                  {RectTransform: {anchor: stretch-top}, VerticalLayout: {}, ContentSizeFitter: {vertical: true}}
          - name: Bar
            components: {RectTransform: {size: [24, 400], position: [220, 0]}, Scrollbar: {handle: Grip, vertical: true}}
            children: [{name: Grip}]
          - {name: Close, components: {RectTransform: {size: [400, 50], position: [0, -230]}, Button: {}}})");
        // The rows add up to 2000 in a view of 400, which leaves 1600 to scroll. The doubled
        // braces in the text are how fmt writes a single one.
        for (int i = 0; i < 20; ++i) {
            const auto row =
                fmt::format("{{name: Row{}, components: {{RectTransform: {{height: 100}}, Button: {{}}}}}}", i);
            NoteClicks(*Spawn(row, {.parent = FindObject("Rows")})->GetComponent<Button>());
        }
        // The rows came after Show, so the layout needs frames to stack them and to fit the height
        // of Rows before positions can be relied on.
        RunFrames(2);
        return Get<ScrollView>("List");
    }

    std::string Selected() { return UI::Selected() ? UI::Selected()->Name() : ""; }

    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AWindowIsWorkedByMouse) {
    ShowButtons(WINDOW);
    Click("Accept");
    Click("Locked");
    // Pressed on one button and released on another: neither may count it as a click.
    Drag(ScreenPointOf(FindObject("Back")), ScreenPointOf(FindObject("Accept")));
    EXPECT_THAT(clicks, ElementsAre("Accept"));

    Click("Volume");
    EXPECT_NEAR(Get<Slider>("Volume")->Value(), 5, 0.05);
    // The handle is gripped 10 right of its centre and keeps that offset, so releasing at 1070
    // puts its centre at 1060: (1060 - 710) / 500 × 10 = 7. The pointer may leave the slider
    // downwards without letting go of it.
    Drag(ScreenPointOf(FindObject("Handle")) + Vec2(10, 0), {1070, 0});
    EXPECT_NEAR(Get<Slider>("Volume")->Value(), 7, 0.05);

    EXPECT_FALSE(UI::IsPointerOverUI());
    // This point lies in the window's padding, over no control. The window's own image blocks the
    // pointer there, whereas the drag above ended below the window.
    MoveMouse({670, 250});
    EXPECT_TRUE(UI::IsPointerOverUI());
}

TEST_F(ControlsTest, AWindowIsWorkedByTouch) {
    ShowButtons(WINDOW);
    const Vec2 back = ScreenPointOf(FindObject("Back"));
    // Finger 0 stays on the slider while finger 1 works the buttons.
    Send({TouchEvent{0, Phase::Down, ScreenPointOf(FindObject("Volume"))}});
    Tap(FindObject("Accept"), 1);
    // Down and up arrive in one batch, and a tap that short must still click.
    Send({TouchEvent{1, Phase::Down, back}, TouchEvent{1, Phase::Up, back}});
    // The first finger still owns the slider, and a point far beyond its right end is held to the
    // maximum of 10.
    Send({TouchEvent{0, Phase::Move, {1900, 0}}});
    EXPECT_THAT(clicks, ElementsAre("Accept", "Back"));
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 10);
    EXPECT_EQ(Selected(), "");
}

TEST_F(ControlsTest, AWindowIsWorkedByGamepadWhileTimeStands) {
    ShowButtons(WINDOW);
    Time::SetScale(0);
    UI::Select(FindObject("Volume"));
    Press(PadButton::Right);
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 1);
    PushStick({1, 0});
    // A stick held over repeats its step. Two seconds are enough to go from 1 to 10 although game
    // time stands still.
    RunSeconds(2);
    PushStick({0, 0});
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 10);

    // Down passes over the disabled Locked button to Back, and South clicks it. The first Right
    // reaches Accept and the second finds nothing further, so Enter clicks Accept.
    for (const PadButton button : {PadButton::Down, PadButton::South, PadButton::Right, PadButton::Right})
        Press(button);
    Press(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("Back", "Accept"));

    // Nothing lies below Accept, so only the neighbour set by hand can take the selection back up
    // to Volume.
    Get<Button>("Accept")->SetNeighbour(MoveDirection::Down, Get<Slider>("Volume"));
    Press(Key::Down);
    EXPECT_EQ(Selected(), "Volume");
}

TEST_F(ControlsTest, AStickHeldFromBeforeDoesNotMoveANewSelection) {
    ShowButtons(WINDOW);
    // The stick is pushed before anything is selected. Without a fresh push, the new selection has
    // to stay put for the whole second.
    PushStick({0, -1});
    UI::Select(FindObject("Volume"));
    RunSeconds(1);
    EXPECT_EQ(Selected(), "Volume");
}

TEST_F(ControlsTest, AButtonShowsItsStateEvenIfSelectedWhileHidden) {
    ShowButtons(WINDOW);
    const auto window = FindObject("Window");
    const auto back = FindObject("Back");
    const auto shows = [&](const char* sprite) {
        // Tells which sprite is drawn by comparing the first corner's texture coordinates with
        // those of the named sprite in the atlas.
        return back->GetComponent<Image>()->Mesh().front().vertices[0].uv == Atlas::GetSprite(sprite)->Uv().min;
    };
    MoveMouse(ScreenPointOf(back));
    EXPECT_TRUE(shows("ui/button_red_hover"));
    MoveMouse({0, 0});
    EXPECT_TRUE(shows("ui/button_red"));

    // The selection happens while the button is inactive, so its look has to be brought up to date
    // when the window returns.
    window->SetActive(false);
    UI::Select(back);
    window->SetActive(true);
    EXPECT_TRUE(shows("ui/button_red_selected"));
    // Disabled while selected, it keeps the selected frame, dimmed, so that the selection stays in sight.
    window->GetComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_TRUE(shows("ui/button_red_selected"));
    EXPECT_LT(back->GetComponent<Image>()->Mesh().front().vertices[0].color.r, 1.0f);
    UI::Select(nullptr);
    EXPECT_TRUE(shows("ui/button_red_disabled"));
}

TEST_F(ControlsTest, ABackdropKeepsEveryDeviceOffWhatItCovers) {
    // The shade is shown at order 5, above the window at 0. The vignette at 9 lies above both but
    // does not block the pointer, so it must not matter.
    const auto popup = Show(" [{name: Shade, components: {Image: {blocksPointer: true}}}]", 5);
    ShowButtons(WINDOW);
    Show(" [{name: Vignette, components: {Image: {}}}]", 9);
    const auto accept = FindObject("Accept");
    UI::Select(accept);
    ClickAt(ScreenPointOf(accept));
    // Accept was selected directly, yet Enter is held off just as the click is: the shade covers
    // it for keys too.
    Press(Key::Enter);
    EXPECT_THAT(clicks, IsEmpty());

    popup->GetComponent<Canvas>()->SetEnabled(false);
    Click(accept);
    Press(Key::Enter);
    // One click by mouse and one by Enter, both with the vignette still on top.
    EXPECT_THAT(clicks, ElementsAre("Accept", "Accept"));
}

TEST_F(ControlsTest, AButtonMayDestroyItsWindowOrVanishWhilePressed) {
    ShowButtons(WINDOW);
    MoveMouse(ScreenPointOf(FindObject("Back")));
    Hold(MouseButton::Left);
    // The button goes away between press and release, so the release must cope with a pressed
    // object that no longer exists.
    FindObject("Back")->Destroy();
    RunFrames();
    Release(MouseButton::Left);

    const auto canvas = FindObject("Canvas");
    // Subscribed after the handler that notes clicks, which is why the click is still recorded
    // although this one destroys the whole canvas. The Enter that follows finds nothing left to
    // press.
    Get<Button>("Accept")->OnClick.Subscribe(canvas.Get(), [canvas] { canvas->Destroy(); });
    Click("Accept");
    Press(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("Accept"));
}

TEST_F(ControlsTest, AListScrollsByWheelDragAndBarAndStopsAtItsEnds) {
    const auto list = ShowList();
    EXPECT_EQ(UI::HitTest({960, 200}), nullptr) << "rows outside the mask take no pointer";
    MoveMouse({960, 540});
    // Two notches move the list by 240, which makes 120 for each.
    Send({MouseWheelEvent{{0, -2}}});
    RunSeconds(1);
    EXPECT_NEAR(list->Content().AnchoredPosition().y, 240, 1);

    // Dragging up by 300 adds to the 240 already scrolled, giving about 540. The drag starts on a
    // row, which must not take it for a click.
    Drag({960, 400}, {960, 700});
    const float released = list->Content().AnchoredPosition().y;
    EXPECT_NEAR(released, 540, 60);
    RunSeconds(2);
    EXPECT_GT(list->Content().AnchoredPosition().y, released + 100) << "a flick glides on";
    EXPECT_THAT(clicks, IsEmpty());

    // Pulls the grip far below its track, then turns the wheel further down over the list. Neither
    // may carry the content past its end, so Row19 rests on the view's lower edge at 340.
    Drag(ScreenPointOf(FindObject("Grip")), {1180, 0});
    Send({MouseMoveEvent{{960, 540}}, MouseWheelEvent{{0, -2}}});
    RunSeconds(1);
    EXPECT_EQ(BoxOf("Row19"), (Box{760, 340, 400, 100}));
    // The grip takes the same share of the bar as the view takes of the content: 400 × 400 / 2000
    // = 80.
    EXPECT_EQ(BoxOf("Grip"), (Box{1168, 340, 24, 80}));
    Click("Row18");
    EXPECT_THAT(clicks, ElementsAre("Row18"));
}

TEST_F(ControlsTest, AListFollowsTheSelectionToItsEndBeforeItIsLeft) {
    const auto list = ShowList();
    UI::Select(FindObject("Row0"));
    // Nineteen steps lead from Row0 to Row19, with the list scrolling along until it reaches the
    // bottom, where the normalized position is 0. Only the next step leaves for Close.
    for (int i = 0; i < 19; ++i) Press(PadButton::Down);
    RunSeconds(1);
    EXPECT_EQ(Selected(), "Row19");
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
    Press(PadButton::Down);
    EXPECT_EQ(Selected(), "Close");
}

class TextInputTest : public UITest {
protected:
    Ref<TextInput> Edit(std::string_view fields) {
        Show(fmt::format(R"(
          - name: Input
            components: {{RectTransform: {{size: [300, 80]}}, TextInput: {{label: Label, {}}}}}
            children: [{{name: Label, components: {{Text: {{align: left}}}}}}])",
                         fields));
        // The click starts editing, so text and keys sent afterwards go to the field.
        Click("Input");
        return Get<TextInput>("Input");
    }
};

TEST_F(TextInputTest, EditsAtTheCaretAndEndsWithEnterOrEscape) {
    const auto input = Edit("characterLimit: 5");
    // The limit counts characters and not bytes: ñ takes two bytes, yet all of "añejo" fits and
    // only the "!" is refused.
    Send({TextEvent{"añejo!"}});
    // The caret ends up behind ñ. Backspace removes ñ and Delete removes e, which leaves "ajo"
    // with the caret after a, where the b then goes.
    for (const Key key : {Key::Home, Key::Right, Key::Right, Key::Backspace, Key::Delete}) Press(key);
    Send({TextEvent{"b"}});
    Press(Key::Enter);
    EXPECT_EQ(input->GetText(), "abjo");
    EXPECT_FALSE(input->IsEditing());

    Press(Key::Enter);
    Send({TextEvent{"x"}});
    EXPECT_EQ(input->GetText(), "abjox");
    // Escape drops what was typed since editing began again, so the x disappears and "abjo"
    // returns.
    Press(Key::Escape);
    EXPECT_EQ(Get<Text>("Label")->GetText(), "abjo");
}

TEST_F(TextInputTest, TakesOnlyItsKindOfCharacters) {
    // All cases get the same twelve characters. Numbers take a minus only at the front and a
    // single point, an address takes only one @, and a password shows a bullet for each character.
    const std::pair<const char*, const char*> cases[] = {{"IntegerNumber", "-152"},
                                                         {"DecimalNumber", "-1.52"},
                                                         {"Alphanumeric", "15ñ2"},
                                                         {"EmailAddress", "-1.5@_-.2"},
                                                         {"Password", "••••••••••••"}};
    for (const auto& [type, shown] : cases) {
        Edit(fmt::format("contentType: {}", type));
        Send({TextEvent{"-1.5@ñ _-.@2"}});
        EXPECT_EQ(Get<Text>("Label")->GetText(), shown) << type;
        // The next round shows objects of the same names, so this canvas is put out of the way
        // first.
        FindObject("Canvas")->SetActive(false);
    }
}

TEST_F(TextInputTest, ALongTextStaysInsideAndAClickElsewhereGivesTheKeyboardBack) {
    Edit("");
    Send({TextEvent{"the quick brown fox jumps over the lazy dog"}});
    EXPECT_THAT(Get<Text>("Label")->GetText(), testing::EndsWith("lazy dog"));
    // The field is 300 wide, so the label may hold only the end of the text, where the caret is.
    EXPECT_LE(Get<Text>("Label")->Layout().size.x, 300);
    ClickAt({10, 10});
    // While the field is being edited, E would be text. After the click outside it, the key must
    // work as a game action again.
    Hold(Key::E);
    EXPECT_TRUE(Input::Action("Interact").held);
}

TEST_F(ControlsTest, TheJoystickFollowsOneFingerUntilItIsLiftedOrTheStickIsHidden) {
    Show(R"(
      - name: Stick
        components: {OnScreenJoystick: {background: Base, handle: Knob}}
        children:
          - name: Base
            components: {RectTransform: {anchor: bottom-left, size: 200}}
            children: [{name: Knob, components: {RectTransform: {size: 80}}}])");
    const auto stick = Get<OnScreenJoystick>("Stick");
    Send({TouchEvent{0, Phase::Down, {500, 500}}});
    // Five pixels are too little to count as a direction.
    Send({TouchEvent{0, Phase::Move, {505, 500}}});
    EXPECT_EQ(stick->Direction(), Vec2(0));
    Send({TouchEvent{0, Phase::Move, {500, 900}}});
    // A second finger touches the same area and must not take over the stick or end the hold of
    // the first.
    Tap(FindObject("Stick"), 1);
    EXPECT_EQ(stick->Direction(), Vec2(0, 1));
    // The base has moved to where the finger came down, (500, 500). The knob follows the finger no
    // further than the base's radius of 100, so its centre is at (500, 600).
    EXPECT_EQ(BoxOf("Knob"), (Box{460, 560, 80, 80}));

    // Hiding the stick lets go of the finger. Its later move has no effect although it was never
    // lifted, and the base is back in its corner.
    stick->GetObject().SetActive(false);
    stick->GetObject().SetActive(true);
    Send({TouchEvent{0, Phase::Move, {900, 900}}});
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_EQ(BoxOf("Base"), (Box{0, 0, 200, 200}));
}

}  // namespace
}  // namespace duskar
