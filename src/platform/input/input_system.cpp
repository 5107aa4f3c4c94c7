/*
 * Drives input once a frame. BeginFrame gathers the injected and the system's events, applies them
 * one by one to the state and the map, and then raises what changed; EndFrame hands the cursor and
 * text entry settings to the pump. Connection, focus and pause handlers queue their notices, so
 * that listeners see the whole frame's input.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/assets/assets.h"
#include "platform/engine.h"

namespace duskar {

InputSystem::InputSystem(const EngineOptions& options) : map(Assets::Node("input")) {
    state.deadZone = map.DeadZone();
    state.mouseIsFinger = options.platform == PlatformKind::Phone;
    // Without a window there is no pump, and injected events are the only input.
    if (options.display == DisplayMode::Window) _pump = std::make_unique<EventPump>();
}

void InputSystem::BeginFrame() {
    // Taking the queue empties it, so what a listener injects during this frame waits for the
    // next.
    std::vector<InputEvent> events = std::exchange(_injected, {});
    if (_pump) std::ranges::move(_pump->Poll(), std::back_inserter(events));

    state.BeginFrame();
    map.BeginFrame();
    state.mouseIsLocked = cursorLock == CursorLock::Locked;
    const std::optional<Controller> previous = state.lastController;
    for (const InputEvent& event : events) {
        std::visit([this](const auto& specific) { Handle(specific); }, event);
        map.Track(state);
    }

    for (const auto& notice : std::exchange(_notices, {})) notice();
    if (state.lastController != previous) OnLastControllerChanged.Raise(*state.lastController);
}

void InputSystem::EndFrame() {
    if (!_pump) return;
    if (state.mouseIsFinger) {
        // The mouse stands for a finger, which can always be seen and always leave.
        _pump->SetCursor(CursorLock::None, true);
    } else {
        _pump->SetCursor(cursorLock, cursorVisible);
    }
    _pump->SetTextEntry(state.textEntry);
}

void InputSystem::Handle(const PadConnectionEvent& event) {
    const auto known = std::ranges::find(state.gamepads, event.pad, &Controller::id);
    if (event.connected == (known != state.gamepads.end())) return;

    // A copy, because the notice runs later, when Apply may have moved or removed the entry in
    // gamepads.
    const Controller pad = event.connected ? Controller{ControllerType::Gamepad, event.pad, event.name} : *known;
    const auto& notification = event.connected ? OnControllerConnected : OnControllerDisconnected;
    _notices.push_back([&notification, pad] { notification.Raise(pad); });
    state.Apply(event);
}

void InputSystem::Handle(const FocusEvent& event) {
    // exchange stores the new focus and yields the old one, so a repeated report ends here and
    // neither releases anything nor notifies twice.
    if (event.focused == std::exchange(_focused, event.focused)) return;
    if (!_focused) state.ReleaseAll();
    _notices.push_back([event] { Engine::Current().NotifyFocus(event.focused); });
}

void InputSystem::Handle(const PauseEvent& event) {
    if (event.paused == std::exchange(_paused, event.paused)) return;
    if (_paused) state.ReleaseAll();
    _notices.push_back([event] { Engine::Current().NotifyPause(event.paused); });
}

void InputSystem::Handle(const QuitEvent&) { Engine::Current().Quit(); }

}  // namespace duskar
