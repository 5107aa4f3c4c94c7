#pragma once

#include <vector>

#include "platform/input/input.h"

namespace duskar {

/// The operating system's side of input: it turns the system's events into ours, and carries out cursor requests.
class EventPump {
public:
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Everything that happened since the last call. Gamepads present at launch arrive as newly connected.
    std::vector<InputEvent> Poll();

    void SetCursor(CursorLock lock, bool visible);
    void SetTextEntry(bool editing);

private:
    CursorLock _lock = CursorLock::None;
    bool _visible = true;
};

}  // namespace duskar
