/*
 * Drives the Mediator, which keeps the open panels as a stack, with a simple panel that notes when
 * it is hidden. Opening a panel makes the mediator announce the top, select its button and switch
 * the guarded buttons. Closing goes the other way round: the mediator calls HideUIElement() and
 * the panel takes itself off the stack, so a panel that left this out would still count as open.
 */
#include "framework/ui_toolkit/focus/mediator.h"

#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "support/game/interface_test.h"

namespace duskar::Varnis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Panel : Component, IUIElement {
    explicit Panel(std::vector<std::string>* hidden) : hidden(hidden) {}

    Ref<Object> GetSelectedButtonJoystick() override { return GetObject().Find("Ok"); }
    void HideUIElement() override {
        hidden->push_back(GetObject().Name());
        Mediator::Instance->RemoveActiveElement(this);
    }

    // Points to the fixture's list, which the panels of a test share, so it shows the order in
    // which they were hidden.
    std::vector<std::string>* hidden;
};

class MediatorTest : public InterfaceTest {
protected:
    Ref<Panel> MakePanel(std::string name) {
        auto object = Spawn(
            "{components: {Canvas: {}}, children: [{name: Ok, components: {Button: {}, DisableInteractable: {}}}]}");
        object->SetName(std::move(name));
        return object->AddComponent<Panel>(&hidden);
    }

    Ref<Panel> OpenPanel(std::string name) {
        auto panel = MakePanel(std::move(name));
        Mediator::Instance->AddActiveElement(panel);
        return panel;
    }

    void LoseFocus() { Send({FocusEvent{false}}); }

    std::vector<std::string> hidden;
};

TEST_F(MediatorTest, AnnouncesTheTopAndThenWhetherAnythingIsOpen) {
    Mediator& stack = *Mediator::Instance;
    std::vector<std::string> heard;
    stack.OnUIActive.Subscribe(&stack, [&](bool active) { heard.push_back(active ? "on" : "off"); });
    stack.OnLastActiveElementHasChanged.Subscribe(&stack, [&](const Ref<IUIElement>& top) {
        heard.push_back(top ? top.As<Panel>()->GetObject().Name() : "none");
    });

    const auto lower = OpenPanel("Lower");
    const auto upper = OpenPanel("Upper");
    // Lower is open already, so adding it again does not raise it above Upper. This call and the
    // two removals of Lower together put just one more "Upper" in the list.
    stack.AddActiveElement(lower);
    EXPECT_EQ(UI::Selected(), upper->GetSelectedButtonJoystick());
    stack.RemoveActiveElement(lower);
    stack.RemoveActiveElement(lower);
    stack.RemoveActiveElement(upper);

    EXPECT_THAT(heard, ElementsAre("Lower", "on", "Upper", "Upper", "none", "off"));
    EXPECT_FALSE(UI::Selected());
}

TEST_F(MediatorTest, LosingFocusClosesFromTheTopUnlessPaused) {
    OpenPanel("A");
    OpenPanel("B");
    const auto top = OpenPanel("C");

    Mediator::Instance->SetGameIsPaused(true);
    LoseFocus();
    EXPECT_THAT(hidden, IsEmpty());

    // The selection is cleared first, so that it can be seen to return once the window has the
    // focus again.
    UI::Select(nullptr);
    Send({FocusEvent{true}});
    RunFrames(2);
    EXPECT_EQ(UI::Selected(), top->GetSelectedButtonJoystick());

    Mediator::Instance->SetGameIsPaused(false);
    LoseFocus();
    EXPECT_THAT(hidden, ElementsAre("C", "B", "A"));
}

TEST_F(MediatorTest, APhoneSelectsNothingAndKeepsItsPanels) {
    LaunchOnPhone();
    OpenPanel("A");
    // No pause is set here, so it is the phone that keeps the panel open.
    LoseFocus();
    EXPECT_FALSE(UI::Selected());
    EXPECT_THAT(hidden, IsEmpty());
}

TEST_F(MediatorTest, AGuardedButtonWorksOnlyOnTopOrWithNothingOpen) {
    const auto first = MakePanel("First");
    const auto second = MakePanel("Second");
    RunFrames();
    // Read without running a frame, so the buttons must follow the stack within the call that
    // changes it.
    const auto usable = [&] {
        return std::pair(first->GetObject().GetComponentInChildren<Button>()->IsInteractable(),
                         second->GetObject().GetComponentInChildren<Button>()->IsInteractable());
    };

    Mediator::Instance->AddActiveElement(first);
    EXPECT_EQ(usable(), std::pair(true, false));
    Mediator::Instance->AddActiveElement(second);
    EXPECT_EQ(usable(), std::pair(false, true));
    Mediator::Instance->HideAllActiveElements();
    EXPECT_EQ(usable(), std::pair(true, true));
}

}  // namespace
}  // namespace duskar::Varnis
