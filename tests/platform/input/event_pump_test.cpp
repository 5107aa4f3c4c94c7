#include "platform/input/event_pump.h"

#include <SDL2/SDL.h>

#include "support/harness.h"

namespace duskar {
namespace {

/// Feeds the engine from the system's own event queue, as a run with a window does.
class EventPumpTest : public EngineTest {
protected:
    void Pump() {
        std::ranges::for_each(pump.Poll(), Input::Inject);
        RunFrames();
    }

    EventPump pump;
};

TEST_F(EventPumpTest, AGamepadIsPluggedInPlayedAndPulledOut) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Pump();
    const std::size_t padsOfTheMachine = Input::Gamepads().size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    ASSERT_EQ(Input::Gamepads().size(), padsOfTheMachine + 1);

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(Input::Gamepads().back().id);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(Input::Action("Switch").pressed);
    EXPECT_EQ(Input::Axis("MovementVertical"), 1);

    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(Input::Gamepads().size(), padsOfTheMachine);
    EXPECT_EQ(Input::Axis("MovementVertical"), 0);
}

TEST_F(EventPumpTest, KeysGoByTheirPlace) {
    const std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_Z, Key::Z},
                                                 {SDL_SCANCODE_0, Key::Digit0},
                                                 {SDL_SCANCODE_F12, Key::F12},
                                                 {SDL_SCANCODE_KP_ENTER, Key::Enter}};
    for (const auto& [code, key] : keys) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}};
        SDL_PushEvent(&event);
        Pump();
        EXPECT_TRUE(Input::Button(key).pressed) << EnumName(key);
    }
}

}  // namespace
}  // namespace duskar
