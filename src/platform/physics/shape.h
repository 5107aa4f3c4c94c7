#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/physics/cell_set.h"

namespace duskar {

/// An area of the world: a circle, a box or a set of tiles.
struct Shape {
    enum class Kind { Circle, Box, Cells };

    static Shape Circle(Vec2 center, float radius) { return {Kind::Circle, {.origin = center}, radius}; }
    static Shape Box(Vec2 center, Vec2 size, float degrees = 0) {
        return {Kind::Box, {Rotated({size.x, 0}, degrees), Rotated({0, size.y}, degrees), center}};
    }

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    /// A box's corners, in order around it.
    std::array<Vec2, 4> Corners() const;

    bool operator==(const Shape&) const = default;

    Kind kind = Kind::Circle;
    /// Takes to the world a circle's centre, the unit square around zero of a box, or the grid of the cells.
    Affine frame;
    float radius = 0;
    std::shared_ptr<const CellSet> cells;
};

/// Whether two shapes meet. With `travel`, whether they met at any time while `a` moved by that much, in a straight
/// line, to where it is now. Two sets of cells never meet.
bool Touches(const Shape& a, const Shape& b, Vec2 travel = Vec2(0));

/// For shapes that met during `travel`: roughly the fraction of it after which they first did.
float FractionToFirstTouch(const Shape& a, const Shape& b, Vec2 travel);

/// How far a ray with a direction of length 1 goes before it enters the shape, if it does within `maxDistance`. A ray
/// ignores the circle, the box or the stretch of cells that it starts inside.
std::optional<float> RayDistance(const Shape& shape, Vec2 origin, Vec2 direction, float maxDistance);

}  // namespace duskar
