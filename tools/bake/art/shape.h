#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bake/art/arguments.h"
#include "bake/art/geometry.h"

namespace duskar::bake {

/// A set of pixels, given as a test.
struct Shape {
    /// The bounds of a shape that has none. Nothing is drawn beyond them.
    static constexpr Area EVERYWHERE{-2048, -2048, 2048, 2048};

    Area bounds;
    std::function<bool(int, int)> test;

    bool Has(int x, int y) const { return bounds.Contains(x, y) && test(x, y); }
};

Shape Everything();
Shape Union(Shape a, Shape b);
Shape Intersection(Shape a, Shape b);
/// The pixels whose centres, in drawing coordinates, lie between `low` and `high` and pass the test.
Shape PlaceShape(const Placement& placement, Point low, Point high, std::function<bool(Point)> test);
Shape PlaceBox(const Placement& placement, Area box);
Shape PlaceEllipse(const Placement& placement, Point centre, Point radii);

/// A shape worked out for every pixel, for the many lookups that lighting makes.
class Mask {
public:
    Mask() = default;
    Mask(const Shape& shape, Area within);

    Area Bounds() const { return _bounds; }
    bool Has(int x, int y) const { return _bounds.Contains(x, y) && _pixels[_bounds.IndexOf(x, y)]; }
    /// The smallest area round the pixels that are set.
    Area Extent() const { return _extent; }

private:
    Area _bounds;
    Area _extent;
    std::vector<char> _pixels;
};

/// What the words of a shape are read against.
struct ShapeContext {
    Placement placement;
    /// What `last` stands for.
    std::shared_ptr<const Mask> last;
    /// The size at which noise has to repeat, or zero.
    Point period{0.0};
};

/// Reads all remaining words as shapes joined by `+`, `&` and `-`.
Shape ReadShape(Arguments& arguments, const ShapeContext& context);

}  // namespace duskar::bake
