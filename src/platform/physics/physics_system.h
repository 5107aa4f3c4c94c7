#pragma once

#include <optional>

#include "platform/core/system.h"
#include "platform/physics/solver.h"
#include "platform/physics/trigger_contacts.h"

namespace duskar {

/// Runs the physics steps over the bodies and colliders that are switched on. The game talks to those components and
/// to `Physics`, not to this.
class PhysicsSystem : public System {
public:
    void FixedUpdate() override;
    void Update() override;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After a change of the collider's layer.
    void Relist(Collider& collider);

    /// Those whose bounds reach into the area, in the order in which they were switched on.
    std::vector<Collider*> CollidersNear(const Rect& area, LayerMask layers) const;

private:
    /// For each layer, those that it meets.
    using LayerMatrix = std::array<LayerMask, MAX_LAYERS>;

    static LayerMatrix LoadMatrix();
    template <class T>
    static void List(std::vector<T*>& list, T& item);
    template <class T>
    static void Unlist(std::vector<T*>& list, T& item);
    void Prepare(Collider& collider);
    void PrepareSolid(Collider& collider);

    std::optional<LayerMatrix> _matrix;
    Solver _solver;
    TriggerContacts _triggers;
    std::vector<Rigidbody*> _bodies;
    CollidersByLayer _colliders;
    uint64_t _lastSerial = 0;
};

}  // namespace duskar
