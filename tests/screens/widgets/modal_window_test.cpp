/*
 * Opens and closes a sample window built from templates, by calls, clicks and keys, and checks
 * that it ends up wholly shown or wholly gone. SetUp spawns the objects, reads the window's fields
 * from a small asset and ties the close button to Close. Opening and closing take time, so Settle
 * has to run before a final state is checked; the tests that skip it do so to break into a
 * movement.
 */
#include "screens/widgets/modal_window.h"

#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "support/game/interface_test.h"

namespace duskar {
namespace {

struct SampleWindow : ModalWindow {
    using ModalWindow::Close;
    using ModalWindow::Open;

    // An ordinary closing ends here too, which is how the tests count finished closings.
    // CloseAtOnce adds 1 when it closed something and 0 when the window was closed already.
    void HideUIElement() override { closings += CloseAtOnce(); }

    int closings = 0;
};

class ModalWindowTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Assets::Define("sample_window", "{layout: ./Layout, firstSelected: Ok}");
        const auto object = Spawn(R"(
            use: templates/ui/window
            children:
              - name: Layout/Frame/Content
                components: {VerticalLayout: {spacing: 24}}
                children:
                  - {name: Ok, use: templates/ui/button}
                  - {name: Volume, use: templates/ui/slider}
                  - use: templates/ui/scroll_list
                    components: {RectTransform: {height: 300}}
                    children:
                      - name: Viewport/Items
                        children:
                          - {name: First, use: templates/ui/cell, components: {RectTransform: {height: 270}}}
                          - {name: Last, use: templates/ui/cell, components: {RectTransform: {height: 270}}}
            )");
        window = object->AddComponent<SampleWindow>();
        // The fields are read after the children exist, since ./Layout and Ok name objects under
        // the spawned one.
        FieldsOf<SampleWindow>().Read(window.Get(), Assets::Node("sample_window"), {object.Get()});
        layout = object->Find("Layout");
        close = layout->Find("Frame/Close")->GetComponent<Button>();
        close->OnClick.Subscribe(window.Get(), [this] { window->Close(close); });
    }

    bool IsFullyShown() const {
        return window->IsOpen() && layout->IsActive() && layout->GetComponent<CanvasGroup>()->Alpha() == 1;
    }

    Ref<SampleWindow> window;
    Ref<Object> layout;
    Ref<Button> close;
};

TEST_F(ModalWindowTest, OpensAndClosesAgainAndAgainWhilePaused) {
    Time::SetScale(0);
    for (int round = 1; round <= 2; ++round) {
        bool shown = false;
        EXPECT_TRUE(window->Open([&] { shown = true; }));
        Settle();
        EXPECT_TRUE(shown && IsFullyShown());

        Click("Close");
        EXPECT_FALSE(close->IsInteractable());
        EXPECT_TRUE(window->IsOpen());
        // The window is still open but already closing, so this second request is dropped along
        // with its callback.
        window->Close({}, [] { ADD_FAILURE() << "a closing window closed twice"; });
        Settle();
        EXPECT_FALSE(window->IsOpen() || layout->IsActive());
        EXPECT_EQ(window->closings, round);
    }
}

TEST_F(ModalWindowTest, AnInterruptedClosingLeavesItSound) {
    window->Open();
    Settle();
    Click("Close");
    // False says that the window had not finished closing. The call still turns the movement back,
    // so the window ends fully shown and that closing is not counted.
    EXPECT_FALSE(window->Open());
    Settle();
    EXPECT_TRUE(IsFullyShown());
    EXPECT_EQ(UI::Selected(), FindObject("Ok"));

    Click("Close");
    // The first call cuts the running closing short and counts 1; the second finds nothing to
    // close and adds 0.
    window->HideUIElement();
    window->HideUIElement();
    window->Open();
    Settle();
    EXPECT_TRUE(IsFullyShown());
    EXPECT_EQ(window->closings, 1);
}

TEST_F(ModalWindowTest, KeysReachEveryControlAndReturnAfterAPopup) {
    window->Open();
    Varnis::MessagePopupUIBase::Instance->ShowMessage({.description = "Hello", .positive = "OK"});
    Settle();
    Press(Key::Enter);
    Settle();

    // Enter has closed the popup and the selection is back on Ok, so Down reaches the slider and
    // Left lowers it by a tenth.
    Press(Key::Down);
    Press(Key::Left);
    EXPECT_FLOAT_EQ(FindObject("Volume")->GetComponent<Slider>()->Value(), 0.9f);
    Press(Key::Down);
    Press(Key::Down);
    Settle();
    EXPECT_EQ(UI::Selected(), FindObject("Last"));
    // Two cells of 270 do not fit a list 300 high, so Last can be hit at its own place only if
    // selecting it has scrolled the list.
    EXPECT_EQ(UI::HitTest(ScreenPointOf(FindObject("Last"))), FindObject("Last"));

    // Four steps up lead from Last over First, Volume and Ok to the close button, which Enter then
    // presses.
    for (int i = 0; i < 4; ++i) Press(Key::Up);
    Press(Key::Enter);
    Settle();
    EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace duskar
