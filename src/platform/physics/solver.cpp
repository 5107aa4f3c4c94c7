/*
 * Wraps a Box2D world without gravity. A `SolidShape` turns its shape into fixtures on a
 * `SolidBody`, and a filter decides from the layers which fixtures collide. Ownership runs from
 * shape to body to world through shared pointers, so each is destroyed only after those that need
 * it, and a body may outlive the `Solver` that it was made with.
 */
#include "platform/physics/solver.h"

#include <box2d/box2d.h>

namespace duskar {
namespace {

constexpr int VELOCITY_ITERATIONS = 6;
constexpr int POSITION_ITERATIONS = 3;
/// Boxes lose this much of each corner, so that they glide over the joint between two others.
constexpr float BEVEL = 0.04f;
/// Anything thinner is no shape to the solver.
constexpr float MIN_THICKNESS = 0.05f;
// Shapes are made relative to a moving body, which brings rounding errors. An exact comparison
// would rebuild fixtures that have not really changed.
constexpr float SAME_SHAPE_TOLERANCE = 1e-3f;

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

class LayerFilter : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return FilterOf(*a).Meets(FilterOf(*b)); }

    // Relies on the `SolidShape` constructor, which stores its own address in each fixture.
    static const CollisionFilter& FilterOf(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the library keeps its user data as an integer.
        return reinterpret_cast<const SolidShape*>(fixture.GetUserData().pointer)->Filter();
    }
};

b2PolygonShape BevelledBox(const Shape& box) {
    // A quarter of a side at most goes at each end, so at least half of it stays straight: a side
    // of 0.1 loses 0.025 at each end instead of 0.04.
    const float bevel = std::min({BEVEL, Length(box.frame.x) / 4, Length(box.frame.y) / 4});
    const std::array<Vec2, 4> corners = box.Corners();
    std::array<b2Vec2, 8> points;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each corner becomes two points, one towards the corner before it and one towards the
        // corner after it. That makes eight, Box2D's usual limit for a polygon.
        points[2 * i] = ToSolver(MoveTowards(corners[i], corners[(i + 3) % 4], bevel));
        points[2 * i + 1] = ToSolver(MoveTowards(corners[i], corners[(i + 1) % 4], bevel));
    }
    b2PolygonShape polygon;
    polygon.Set(points.data(), int(points.size()));
    return polygon;
}

/// Calls `add` with each piece of the shape. Tiles become their outlines, which have no seams to catch on.
template <class Add>
void ForEachPiece(const Shape& shape, Add add) {
    // The determinant is the area, and dividing it by the longest side gives a rectangle's
    // thickness. A 10 by 0.04 box has 0.4 against a limit of 0.05 * 10 = 0.5, so it is left out.
    // For tiles this measures a single cell. Comparing without a division also copes with a size
    // of zero.
    const float longestSide = std::max(Length(shape.frame.x), Length(shape.frame.y));
    if (shape.kind == Shape::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = ToSolver(shape.frame.origin);
        circle.m_radius = shape.radius;
        if (2 * shape.radius >= MIN_THICKNESS) add(circle);
    } else if (std::abs(shape.frame.Determinant()) <= MIN_THICKNESS * longestSide) {
        return;
    } else if (shape.kind == Shape::Kind::Box) {
        add(BevelledBox(shape));
    } else {
        for (const std::vector<Vec2Int>& outline : shape.cells->Outlines()) {
            std::vector<b2Vec2> points;
            points.reserve(outline.size());
            for (Vec2Int corner : outline) points.push_back(ToSolver(shape.frame.Point(Vec2(corner))));
            // A chain loop is solid on one side, which follows from the order of its points. A
            // mirrored frame turns that order round, so it is turned back.
            if (shape.frame.Determinant() < 0) std::ranges::reverse(points);
            b2ChainShape loop;
            loop.CreateLoop(points.data(), int(points.size()));
            add(loop);
        }
    }
}

}  // namespace

Solver::Solver() : _world(std::make_shared<b2World>(b2Vec2(0, 0))) {
    // The world keeps only a pointer to the filter, so the filter has to outlive it. It has no
    // state, and all solvers can share it.
    static LayerFilter filter;
    _world->SetContactFilter(&filter);
    _world->SetAllowSleeping(false);
}

void Solver::Step(float seconds) { _world->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS); }

SolidBody::SolidBody(Solver& solver, Vec2 position) : _world(solver._world) {
    b2BodyDef definition;
    definition.position = ToSolver(position);
    // Contacts can push the body but not turn it.
    definition.fixedRotation = true;
    _body = _world->CreateBody(&definition);
}

SolidBody::~SolidBody() { _world->DestroyBody(_body); }

void SolidBody::SetType(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return _body->SetType(b2_dynamicBody);
        case BodyType::Kinematic: return _body->SetType(b2_kinematicBody);
        case BodyType::Static: return _body->SetType(b2_staticBody);
    }
}

// This has to follow `SetType`: a change of type makes Box2D work the mass out again from the
// fixtures, and a body that is not dynamic ignores the call.
void SolidBody::SetMass(float mass) {
    const b2MassData data{mass, b2Vec2(0, 0), 0};
    _body->SetMassData(&data);
}

Vec2 SolidBody::Position() const { return FromSolver(_body->GetPosition()); }

void SolidBody::SetPosition(Vec2 position) {
    // Setting the transform also updates the fixtures in the broad phase, which is wasted work
    // when nothing has moved.
    if (position != Position()) _body->SetTransform(ToSolver(position), 0);
}

Vec2 SolidBody::Velocity() const { return FromSolver(_body->GetLinearVelocity()); }

void SolidBody::SetVelocity(Vec2 velocity) { _body->SetLinearVelocity(ToSolver(velocity)); }

SolidShape::SolidShape(std::shared_ptr<SolidBody> body, Shape shape, CollisionFilter filter)
    : _body(std::move(body)), _shape(std::move(shape)), _filter(filter) {
    ForEachPiece(_shape, [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        definition.friction = 0;
        // The filter reads this address during a step, so the object must stay where it is;
        // copying is deleted for that reason too.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        // Box2D clones the shape, so the piece may be a temporary. Density stays at its default of
        // zero, and the mass comes from `SetMass` alone.
        _fixtures.push_back(_body->_body->CreateFixture(&definition));
    });
}

SolidShape::~SolidShape() {
    // Last first, because that is the order in which the body finds them.
    for (auto fixture = _fixtures.rbegin(); fixture != _fixtures.rend(); ++fixture)
        _body->_body->DestroyFixture(*fixture);
}

bool SolidShape::Matches(const Shape& shape, CollisionFilter filter) const {
    const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < SAME_SHAPE_TOLERANCE; };
    // Cell sets are compared by pointer, so a newly built set counts as a change even if it holds
    // the same tiles.
    return filter == _filter && shape.kind == _shape.kind && shape.cells == _shape.cells &&
           std::abs(shape.radius - _shape.radius) < SAME_SHAPE_TOLERANCE && near(shape.frame.x, _shape.frame.x) &&
           near(shape.frame.y, _shape.frame.y) && near(shape.frame.origin, _shape.frame.origin);
}

}  // namespace duskar
