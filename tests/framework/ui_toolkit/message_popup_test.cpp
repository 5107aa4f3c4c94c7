/*
 * Answers the popup by mouse, keyboard, gamepad and touch, and checks its texts, its timing and
 * its reset. Ask() opens a question whose handlers add to answers and then hide the popup, since a
 * button with a handler does not close it. Presses and closing take time, so tests call Settle()
 * before they read the outcome. The popup is one shared instance, and RestartPopup() clears what
 * an earlier use has set.
 */
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "framework/ui_toolkit/popup/pick_color.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "support/game/interface_test.h"

namespace duskar::Varnis {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MessagePopupTest : public InterfaceTest {
protected:
    // Fetches the instance at each call, so a test can go on after LaunchOnPhone().
    static MessagePopupUIBase& Popup() { return *MessagePopupUIBase::Instance; }

    void Ask() {
        Popup().ShowMessage({.header = "Shop",
                             .description = "Buy it?",
                             .negative = "No",
                             .positive = "Yes",
                             .onNegative = [this] { Answer("no "); },
                             .onPositive = [this] { Answer("yes "); }});
        Settle();
    }

    void Answer(std::string_view answer) {
        answers += answer;
        Popup().HideUIElement();
    }

    std::string answers;
    static constexpr const char* GLYPH = "<sprite name=glyphs/pad_south>";
};

TEST_F(MessagePopupTest, EveryDeviceCanAnswer) {
    Ask();
    // Until the keyboard or the mouse is used, the selected button shows the gamepad's button that presses it.
    EXPECT_THAT(ShownTexts(), UnorderedElementsAre("Shop", "Buy it?", "No", "Yes", GLYPH));
    EXPECT_TRUE(Mediator::Instance->UIActive());
    Click("Negative");
    EXPECT_EQ(answers, "") << "the press is played first";
    Settle();
    EXPECT_THAT(ShownTexts(), IsEmpty());
    EXPECT_FALSE(Mediator::Instance->UIActive());

    Ask();
    // Enter presses the selected button, which is Positive when the question opens. In the next
    // round the stick moves the selection to Negative and is let go before South presses it.
    Press(Key::Enter);
    Settle();

    Ask();
    PushStick({-1, 0});
    PushStick({0, 0});
    Press(PadButton::South);
    Settle();
    EXPECT_EQ(answers, "no yes no ");

    LaunchOnPhone();
    Ask();
    Click("Positive");
    Settle();
    EXPECT_EQ(answers, "no yes no yes ");
}

TEST_F(MessagePopupTest, AQuestionIsAnsweredOnceHoweverFastTheClicks) {
    Ask();
    // Both points are taken while the buttons are there, so the later clicks need no object and
    // can go on while the popup closes.
    const Vec2 yes = ScreenPointOf(FindObject("Positive"));
    const Vec2 no = ScreenPointOf(FindObject("Negative"));
    for (int i = 0; i < 8; ++i) {
        ClickAt(yes);
        ClickAt(no);
    }
    Settle();
    EXPECT_EQ(answers, "yes ");
}

TEST_F(MessagePopupTest, ListenersAddUpUntilTheRestartAndOnlyCloseClosesByItself) {
    Ask();
    // The restart drops the handlers of Ask(), so Negative adds nothing. The two for Positive run
    // in the order they were added, giving "12", and the popup stays until Close adds "x" and
    // shuts it.
    Popup().RestartPopup().HasCloseButton(true).OnClickClosePopupButton([this] { answers += "x"; });
    Popup().OnClickPositiveButton([this] { answers += "1"; }).OnClickPositiveButton([this] { answers += "2"; });
    RunFrames();
    for (const char* button : {"Negative", "Positive", "Close"}) {
        EXPECT_TRUE(Popup().IsShown());
        Click(button);
        Settle();
    }
    EXPECT_EQ(answers, "12x");
    EXPECT_FALSE(Popup().parent->IsActive());
}

TEST_F(MessagePopupTest, AMessageSurvivesTheHidingOfTheOneBefore) {
    Popup().HideUIElement();
    Ask();
    // Hidden twice and shown again three frames later: a hiding still under way must not leave the
    // new message faded or closed.
    Popup().HideUIElement();
    Popup().HideUIElement();
    RunFrames(3);
    Popup().ShowMessage({.description = "Too few coins", .negative = "Back"});
    Settle();
    EXPECT_THAT(ShownTexts(), UnorderedElementsAre("Too few coins", "Back", GLYPH));
    EXPECT_EQ(Popup().parent->GetComponent<CanvasGroup>()->Alpha(), 1);

    // Back was given no handler, and here its press does close the popup.
    Press(PadButton::South);  // on the only button there is
    Settle();
    EXPECT_THAT(ShownTexts(), IsEmpty());
}

TEST_F(MessagePopupTest, TheTimerRunsOnScaledTimeAndARestartCancelsIt) {
    Ask();
    // A timer takes at most 1.6 s of game time, so this one would close the popup within the 2 s
    // if the restart left it running. The second gets no game time at scale 0. The one check of
    // IsShown() covers both.
    Popup().DismissPopupWithTimer().RestartPopup();
    RunSeconds(2);
    Popup().DismissPopupWithTimer();
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(Popup().IsShown());
    Time::SetScale(1);
    RunSeconds(1.6f);
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(MessagePopupTest, OneLayoutShowsAtATime) {
    Popup().RestartPopup().HasHeader(false).HasBottom(false).Show();
    const auto expectTexts = [&](std::vector<std::string> expected) {
        RunFrames();
        auto shown = ShownTexts();
        // Texts that are shown but empty are dropped, so what is compared is what can be read.
        std::erase(shown, "");
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
    };
    // The 5 is shown as 05.00 and the 3 as 03; the two are not multiplied.
    Popup().UpdateShopContent("Potion", "Heals", 5, 3);
    expectTexts({"Potion", "Heals", "-", "03", "+", "05.00"});
    Popup().UpdateHorizontalContent("hidden", "Beside", {.activeTitle = false});
    expectTexts({"Beside"});
    Popup().UpdateRateContent("Rate", "hidden", {.activeDescription = false});
    expectTexts({"Rate"});
    Popup().UpdateFormsContent({"a", "b", "c", "d"});
    expectTexts({"a", "b", "c", "d"});
    Popup().UpdateNewsletterContent("News", "Read");
    expectTexts({"News", "Read"});
    Popup().UpdateVerticalContent("Above", "Below");
    expectTexts({"Above", "Below"});
}

TEST_F(MessagePopupTest, ARestartUndoesColoursTypingAndDragging) {
    Ask();
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    Popup().SetDrag(true).UpdateVerticalContentColors(Color::Black(), Color::Black(), Color::Black());
    Popup().inputs[0].inputField->SetText("Alba");
    Drag(middle, middle + Vec2(200, 0));
    EXPECT_NEAR(Popup().Position().x, middle.x + 200, 1);

    Popup().RestartPopup();
    // The same drag again: x is at the middle afterwards only if the restart has both centred the
    // popup and turned dragging off.
    Drag(middle, middle + Vec2(200, 0));
    EXPECT_NEAR(Popup().Position().x, middle.x, 1);
    EXPECT_EQ(Popup().verticalContent.titleText->GetColor(), PickColor::VerticalContentTitleColor());
    EXPECT_EQ(Popup().inputs[0].inputField->GetText(), "");
}

}  // namespace
}  // namespace duskar::Varnis
