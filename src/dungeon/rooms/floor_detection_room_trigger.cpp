/*
 * Passes a floor's trigger events on to the area found among the object's parents, and only for
 * objects tagged Player. If no such area was found on creation, the events are ignored.
 */
#include "dungeon/rooms/floor_detection_room_trigger.h"

#include "dungeon/rooms/detection_dungeon_area.h"
#include "platform/physics/collider.h"

namespace duskar {

void FloorDetectionRoomTrigger::OnCreate() {
    _detectionRoom = GetObject().GetComponentInParent<DetectionDungeonArea>();
}

void FloorDetectionRoomTrigger::OnTriggerEnter(Collider& other) {
    if (Concerns(other)) _detectionRoom->OnRoomEnter();
}

void FloorDetectionRoomTrigger::OnTriggerExit(Collider& other) {
    if (Concerns(other)) _detectionRoom->OnRoomExit();
}

bool FloorDetectionRoomTrigger::Concerns(const Collider& other) const {
    return _detectionRoom && other.GetObject().HasTag("Player");
}

}  // namespace duskar
