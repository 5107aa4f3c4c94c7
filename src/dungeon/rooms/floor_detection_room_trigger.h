#pragma once

#include "platform/scene/component.h"

namespace duskar {

class DetectionDungeonArea;

/// On the floor of a room or a corridor: tells the area when the player comes and goes.
class FloorDetectionRoomTrigger : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Concerns(const Collider& other) const;

    Ref<DetectionDungeonArea> _detectionRoom;
};

}  // namespace duskar
