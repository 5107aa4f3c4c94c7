#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class ParticleEffect;

/// The gate at one end of a corridor.
class CorridorDoor : public Component {
public:
    static void Describe(Fields<CorridorDoor>& fields);

    /// `forceClose` shuts a gate that has been open, and so has to block the navigation mesh anew.
    void CloseDoor(bool close, bool forceClose);
    bool IsClosed() const { return _visualizer->IsSwitchedOn(); }
    void PlayParticles();

private:
    /// Shown while the gate is shut. It carries the collider too.
    Ref<Object> _visualizer;
    Ref<Object> _navObstacle;
    Ref<ParticleEffect> _smokeDoor;
};

/// The gates of a corridor, which are those under this object. Once opened, they stay open unless they are forced.
class Doors : public Component {
public:
    struct Options {
        bool forceClose = false;
        /// The room had no enemies, so there is no smoke.
        bool hasBeenAutoComplete = false;
    };

    void OnCreate() override { _doors = GetObject().GetComponentsInChildren<CorridorDoor>(Object::Search::All); }

    void CloseDoors(bool close, Options options);
    void CloseDoors(bool close, bool forceClose) { CloseDoors(close, {.forceClose = forceClose}); }
    bool WasOpen() const { return _wasOpen; }

private:
    std::vector<Ref<CorridorDoor>> _doors;
    bool _wasOpen = false;
};

}  // namespace duskar
