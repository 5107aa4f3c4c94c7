/*
 * Opens and shuts all the gates of a corridor together. Doors remembers whether it was ever opened
 * and filters the calls, and each gate then switches its visual and updates its navigation
 * obstacle.
 */
#include "dungeon/rooms/doors.h"

#include "dungeon/generation/navmesh_manager.h"
#include "platform/assets/fields.h"
#include "platform/render/effects/particle_effect.h"

namespace duskar {

void CorridorDoor::Describe(Fields<CorridorDoor>& fields) {
    fields.Required("visualizer", &CorridorDoor::_visualizer);
    fields.Required("navObstacle", &CorridorDoor::_navObstacle);
    fields.Required("smokeDoor", &CorridorDoor::_smokeDoor);
}

void CorridorDoor::CloseDoor(bool close, bool forceClose) {
    _visualizer->SetActive(close);
    // A plain close leaves the navigation mesh alone: only opening removes the obstacle, and only
    // a forced close adds it.
    if (!close) {
        NavmeshManager::RemoveSource(_navObstacle);
    } else if (forceClose) {
        NavmeshManager::AddForceSource(_navObstacle);
    }
}

void CorridorDoor::PlayParticles() { _smokeDoor->Play(); }

void Doors::CloseDoors(bool close, Options options) {
    // After the first opening, further calls without force change nothing. When the rooms at both
    // ends open the same corridor, the smoke therefore plays at most once.
    if (_wasOpen && !options.forceClose) return;
    if (!close) _wasOpen = true;
    for (const Ref<CorridorDoor>& door : _doors) {
        if (!close && !options.hasBeenAutoComplete) door->PlayParticles();
        door->CloseDoor(close, options.forceClose);
    }
}

}  // namespace duskar
