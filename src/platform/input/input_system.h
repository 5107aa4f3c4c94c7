#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/system.h"
#include "platform/input/event_pump.h"
#include "platform/input/input_map.h"
#include "platform/input/input_state.h"

namespace duskar {

struct EngineOptions;

/// Gathers each frame's real and injected events. The game reads the result through platform/input/input.h.
class InputSystem : public System {
public:
    explicit InputSystem(const EngineOptions& options);

    void BeginFrame() override;
    void EndFrame() override;

    void Inject(InputEvent event) { _injected.push_back(std::move(event)); }

    InputMap map;
    InputState state;
    CursorLock cursorLock = CursorLock::None;
    bool cursorVisible = true;

    Event<const Controller&> OnLastControllerChanged;
    Event<const Controller&> OnControllerConnected;
    Event<const Controller&> OnControllerDisconnected;

private:
    void Handle(const PadConnectionEvent& event);
    void Handle(const FocusEvent& event);
    void Handle(const PauseEvent& event);
    void Handle(const QuitEvent& event);
    void Handle(const auto& event) { state.Apply(event); }

    std::unique_ptr<EventPump> _pump;  ///< Null without a window.
    std::vector<InputEvent> _injected;
    /// Held back until all of the frame's input is known.
    std::vector<std::function<void()>> _notices;
    bool _focused = true;
    bool _paused = false;
};

}  // namespace duskar
