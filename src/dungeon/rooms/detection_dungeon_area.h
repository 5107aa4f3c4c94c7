#pragma once

#include "platform/layout_generator/generated_level.h"

namespace duskar {

/// A room or a corridor of the level, which is told when the player steps on and off its floor.
class DetectionDungeonArea : public Component {
public:
    virtual void OnRoomEnter() = 0;
    virtual void OnRoomExit() = 0;

    const Ref<RoomInstance>& GetRoomInstance() const { return _roomInstance; }
    void SetRoomInstance(const Ref<RoomInstance>& room) { _roomInstance = room; }

private:
    Ref<RoomInstance> _roomInstance;
};

}  // namespace duskar
