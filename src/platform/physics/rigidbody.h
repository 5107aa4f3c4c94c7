#pragma once

#include <memory>

#include "platform/physics/solver.h"
#include "platform/scene/component.h"

namespace duskar {

/// Moves its object by a velocity at each physics step, together with the colliders on and under it. Solid colliders
/// stop a `Dynamic` body; nothing stops a `Kinematic` one; a `Static` one stays. Bodies never turn. To teleport one,
/// write the object's position.
///
/// Fields: `type` (Dynamic), `mass` (1), `drag` (0).
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& fields);

    BodyType Type() const { return _type; }
    void SetType(BodyType type) { _type = type; }
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Units a second. After a step, what collisions have left of it. Switching the body off zeroes it.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend class TriggerContacts;

    void BeforeStep();
    void AfterStep();
    void Interpolate();

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    /// The share of its velocity that the body loses in a second, while that share is small.
    float _drag = 0;
    Vec2 _velocity{0};

    /// Its solid colliders own this. A body that has only triggers stays out of the solver.
    std::weak_ptr<SolidBody> _solid;
    /// The last step's move, from where it started.
    Vec2 _travel{0};
    Vec2 _stepStart{0};
    size_t _listSlot = 0;
};

}  // namespace duskar
