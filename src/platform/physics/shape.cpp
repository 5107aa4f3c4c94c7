/*
 * Tests shapes against each other and against rays. Circles and boxes, still or moving, become
 * convex hulls that Box2D's distance routine compares, while tiles are tested as unit boxes, cell
 * by cell. Rays are solved directly: boxes and tiles in their own local space, circles in the
 * world. Infinity stands for no hit until `RayDistance` turns it into an empty result.
 */
#include "platform/physics/shape.h"

#include <limits>

#include <box2d/b2_distance.h>

namespace duskar {
namespace {

constexpr float NEVER = std::numeric_limits<float>::infinity();
constexpr float TOUCH_DISTANCE = 1e-4f;
constexpr int FIRST_TOUCH_HALVINGS = 5;
const Rect UNIT_BOX{Vec2(-0.5f), Vec2(0.5f)};

/// The convex hull of a few points, grown by a radius: a circle or a box, still or smeared along its way.
class Hull {
public:
    /// The area that the shape covers while it is moved from one offset to another.
    Hull(const Shape& shape, Vec2 from, Vec2 to) : _radius(shape.radius) {
        Add(shape, from);
        // Two copies of a box fill all eight points. A second copy at the same offset would add
        // nothing, so a still shape has just one.
        if (to != from) Add(shape, to);
    }

    explicit Hull(const Shape& shape) : Hull(shape, Vec2(0), Vec2(0)) {}

    bool Touches(const Hull& other) const {
        b2DistanceInput input;
        input.proxyA.Set(_points.data(), _count, _radius);
        input.proxyB.Set(other._points.data(), other._count, other._radius);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;
        // The zeroed cache tells `b2Distance` that there is no earlier result to start from.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance < TOUCH_DISTANCE;
    }

    Rect BoundsUnder(const Affine& map) const {
        // This bounds the circle's image under any turn, scale or skew. It may be too wide, which
        // costs extra tests but misses nothing: a 45 degree turn gives about 1.41 times the
        // radius.
        const Vec2 reach = (glm::abs(map.x) + glm::abs(map.y)) * _radius;
        Rect bounds{Vec2(NEVER), Vec2(-NEVER)};
        for (int i = 0; i < _count; ++i) {
            const Vec2 point = map.Point({_points[i].x, _points[i].y});
            bounds = {glm::min(bounds.min, point - reach), glm::max(bounds.max, point + reach)};
        }
        return bounds;
    }

private:
    void Add(const Shape& shape, Vec2 offset) {
        if (shape.kind == Shape::Kind::Circle) return Add(shape.frame.origin + offset);
        for (Vec2 corner : shape.Corners()) Add(corner + offset);
    }

    void Add(Vec2 point) { _points[_count++].Set(point.x, point.y); }

    std::array<b2Vec2, 8> _points;
    int _count = 0;
    float _radius;
};

bool TouchesCells(const Hull& hull, const Shape& grid) {
    // The hull's bounds are taken in grid space, so a turned or scaled grid works too. Only cells
    // within both these bounds and the set's own are tried, and an empty overlap makes the loops
    // end at once.
    const Rect reach = hull.BoundsUnder(grid.frame.Inverse());
    const Vec2Int first = glm::max(CellAt(reach.min), grid.cells->Min());
    // `Max` lies one past the last cell.
    const Vec2Int last = glm::min(CellAt(reach.max), grid.cells->Max() - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!grid.cells->Contains({x, y})) continue;
            // A box's frame maps the unit square around zero, so cell (3, 2) gets its centre at
            // (3.5, 2.5).
            const Shape cell{Shape::Kind::Box, grid.frame * Affine{.origin = Vec2(x, y) + 0.5f}};
            if (hull.Touches(Hull(cell))) return true;
        }
    }
    return false;
}

/// Whether `a` meets `b` while it is moved from one offset to another.
bool TouchesAlong(const Shape& a, const Shape& b, Vec2 from, Vec2 to) {
    // The grid is held still and `b` moves the opposite way, which gives the same relative motion
    // and spares smearing every cell.
    if (a.kind == Shape::Kind::Cells) return b.kind != Shape::Kind::Cells && TouchesCells(Hull(b, -from, -to), a);
    const Hull hull(a, from, to);
    return b.kind == Shape::Kind::Cells ? TouchesCells(hull, b) : hull.Touches(Hull(b));
}

/// The stretch of a line, in multiples of its direction, that lies in a rectangle. It is empty when enter > leave.
struct Crossing {
    float enter = -NEVER;
    float leave = NEVER;
};

// Cuts the line by the rectangle's x range, then by its y range, and keeps what is common to both.
// From (-2, 0) along (1, 0), the unit box gives enter 1.5 and leave 2.5.
Crossing Cross(const Rect& rect, Vec2 origin, Vec2 direction) {
    Crossing crossing;
    for (int axis : {0, 1}) {
        if (direction[axis] == 0) {
            // A line parallel to the axis is either within the range all along or never. Dividing
            // by zero could give NaN on an edge.
            if (origin[axis] < rect.min[axis] || origin[axis] > rect.max[axis]) return {NEVER, -NEVER};
            continue;
        }
        const float toMin = (rect.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (rect.max[axis] - origin[axis]) / direction[axis];
        crossing.enter = std::max(crossing.enter, std::min(toMin, toMax));
        crossing.leave = std::min(crossing.leave, std::max(toMin, toMax));
    }
    return crossing;
}

// The direction must have length 1. For a centre at (5, 3), radius 5 and direction (1, 0): `along`
// is 5, the half chord squared is 25 - (34 - 25) = 16, and the ray enters at 5 - 4 = 1. A start
// inside, or a circle behind, gives no positive value.
float RayToCircle(Vec2 toCenter, float radius, Vec2 direction) {
    const float along = glm::dot(toCenter, direction);
    const float halfChordSquared = radius * radius - (SquaredLength(toCenter) - along * along);
    if (halfChordSquared < 0) return NEVER;
    const float enter = along - std::sqrt(halfChordSquared);
    return enter > 0 ? enter : NEVER;
}

float RayToUnitBox(Vec2 origin, Vec2 direction) {
    const auto [enter, leave] = Cross(UNIT_BOX, origin, direction);
    return enter > 0 && enter <= leave ? enter : NEVER;
}

// Walks from cell to cell along the ray and reports the first step from an empty cell into a
// filled one.
float RayToCells(const CellSet& cells, Vec2 origin, Vec2 direction, float maxDistance) {
    const auto [enter, leave] = Cross({Vec2(cells.Min()), Vec2(cells.Max())}, origin, direction);
    if (enter > leave) return NEVER;

    Vec2Int cell = CellAt(origin);
    const auto distanceToNextLine = [&](int axis) {
        if (direction[axis] == 0) return NEVER;
        return (float(cell[axis] + (direction[axis] > 0 ? 1 : 0)) - origin[axis]) / direction[axis];
    };
    for (bool wasInside = cells.Contains(cell);;) {
        const int axis = distanceToNextLine(0) < distanceToNextLine(1) ? 0 : 1;
        const float distance = distanceToNextLine(axis);
        // Past `leave` there are no more cells, so the walk ends even when `maxDistance` is
        // infinite.
        if (distance >= leave || distance > maxDistance) return NEVER;
        cell[axis] += direction[axis] > 0 ? 1 : -1;
        const bool inside = cells.Contains(cell);
        // A ray that starts in a filled cell has to come out into an empty one before it can hit
        // anything.
        if (inside && !wasInside) return distance;
        wasInside = inside;
    }
}

}  // namespace

Rect Shape::Bounds() const {
    if (kind == Kind::Circle) return {frame.origin - radius, frame.origin + radius};
    const Rect local = kind == Kind::Box ? UNIT_BOX : Rect{Vec2(cells->Min()), Vec2(cells->Max())};
    const Vec2 size = local.Size();
    // The absolute axes add up to the extent of the turned box: a 2 by 1 box at 90 degrees has
    // axes (0, 2) and (-1, 0), which give a size of (1, 2).
    return Rect::Around(frame.Point(local.Center()), glm::abs(frame.x) * size.x + glm::abs(frame.y) * size.y);
}

bool Shape::Contains(Vec2 point) const { return Touches(Circle(point, 0), *this); }

std::array<Vec2, 4> Shape::Corners() const {
    return {frame.Point({-0.5f, -0.5f}), frame.Point({0.5f, -0.5f}), frame.Point({0.5f, 0.5f}),
            frame.Point({-0.5f, 0.5f})};
}

// `a` is given where it ended, so its path runs from `-travel` to zero.
bool Touches(const Shape& a, const Shape& b, Vec2 travel) { return TouchesAlong(a, b, -travel, Vec2(0)); }

// Halves the range five times, to 1/32 of the travel, and returns its lower end. If the shapes
// first meet at 0.4, the middles 0.5, 0.25, 0.375, 0.4375 and 0.40625 narrow it down to 0.375.
float FractionToFirstTouch(const Shape& a, const Shape& b, Vec2 travel) {
    if (IsZero(travel)) return 0;
    float apart = 0;
    float touching = 1;
    for (int i = 0; i < FIRST_TOUCH_HALVINGS; ++i) {
        // Each try covers the path from its very start up to `middle`, not one position, so a thin
        // shape that was already passed still counts as touched.
        const float middle = (apart + touching) / 2;
        (TouchesAlong(a, b, -travel, travel * (middle - 1)) ? touching : apart) = middle;
    }
    return apart;
}

std::optional<float> RayDistance(const Shape& shape, Vec2 origin, Vec2 direction, float maxDistance) {
    float distance = NEVER;
    if (shape.kind == Shape::Kind::Circle) {
        distance = RayToCircle(shape.frame.origin - origin, shape.radius, direction);
    } else {
        const Affine toLocal = shape.frame.Inverse();
        const Vec2 localOrigin = toLocal.Point(origin);
        // The vector is not normalized again, so distances stay in world units. For a box 4 wide,
        // seen from 6 units left of its centre, the origin is -1.5, the direction 0.25 and the
        // entry (-0.5 + 1.5) / 0.25 = 4.
        const Vec2 localDirection = toLocal.Vector(direction);
        distance = shape.kind == Shape::Kind::Box ? RayToUnitBox(localOrigin, localDirection)
                                                  : RayToCells(*shape.cells, localOrigin, localDirection, maxDistance);
    }
    if (distance == NEVER || distance > maxDistance) return std::nullopt;
    return distance;
}

}  // namespace duskar
