#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collision_filter.h"
#include "platform/physics/shape.h"

class b2Body;
class b2Fixture;
class b2World;

namespace duskar {

enum class BodyType { Dynamic, Kinematic, Static };

/// Moves solid bodies and keeps them out of one another. Nothing rubs, bounces or turns. Triggers never come here.
class Solver {
public:
    Solver();
    void Step(float seconds);

private:
    friend class SolidBody;

    std::shared_ptr<b2World> _world;
};

/// A body in the solver, for as long as this lives.
class SolidBody {
public:
    SolidBody(Solver& solver, Vec2 position);
    SolidBody(const SolidBody&) = delete;
    SolidBody& operator=(const SolidBody&) = delete;
    ~SolidBody();

    void SetType(BodyType type);
    void SetMass(float mass);
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

private:
    friend class SolidShape;

    std::shared_ptr<b2World> _world;
    b2Body* _body;
};

/// A shape on a body, for as long as this lives. It keeps the body alive.
class SolidShape {
public:
    /// `shape` is relative to the body's position.
    SolidShape(std::shared_ptr<SolidBody> body, Shape shape, CollisionFilter filter);
    SolidShape(const SolidShape&) = delete;
    SolidShape& operator=(const SolidShape&) = delete;
    ~SolidShape();

    const std::shared_ptr<SolidBody>& Body() const { return _body; }
    const CollisionFilter& Filter() const { return _filter; }
    /// Whether it was made from these, give or take rounding.
    bool Matches(const Shape& shape, CollisionFilter filter) const;

private:
    std::shared_ptr<SolidBody> _body;
    Shape _shape;
    CollisionFilter _filter;
    std::vector<b2Fixture*> _fixtures;
};

}  // namespace duskar
