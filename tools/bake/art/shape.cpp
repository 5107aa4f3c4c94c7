/*
 * Reads shape expressions into Shapes, each a box of pixels with a test for the pixels in it, and
 * samples them into Masks. ReadShape chains what ReadOneShape reads; SHAPE_KINDS supplies the
 * maker once the count of numbers is checked, so makers can index their numbers straight away.
 * Makers work in drawing coordinates, and all but Noise end in PlaceShape, which maps pixels back
 * through the inverse placement. `test` counts on a pixel inside the bounds, so combinations use
 * Has where a pixel may lie outside.
 */
#include "bake/art/shape.h"

#include <fmt/format.h>

#include "bake/art/font.h"

namespace duskar::bake {
namespace {

using Numbers = std::vector<double>;
using Points = std::vector<Point>;

/// Sample points are nudged, so that an edge through pixel centres falls on one side all along its length.
constexpr Point NUDGE{1e-4, 2e-4};

// `first` must not exceed the count, as the subtraction is unsigned. `line` skips its width with
// first = 1, so 5 numbers give two points.
Points Pairs(const Numbers& numbers, std::size_t first) {
    if ((numbers.size() - first) % 2) throw std::invalid_argument("a point lacks its y");
    Points points;
    for (std::size_t i = first; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

std::pair<Point, Point> Corners(const Points& points) {
    Point low = points[0], high = points[0];
    for (Point p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low, high};
}

Point Direction(double degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

Shape Polygon(const Placement& placement, const Points& points) {
    const auto [low, high] = Corners(points);
    return PlaceShape(placement, low, high, [points](Point p) {
        bool inside = false;
        Point a = points.back();
        for (Point b : points) {
            // An edge counts when its ends lie on different sides of p's height and it passes to
            // the right of p; an odd count means inside. The first condition also rules out level
            // edges, whose division would be by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
            a = b;
        }
        return inside;
    });
}

/// A stroke through the points whose width goes evenly from the first to the last.
Shape Stroke(const Placement& placement, const Points& points, double firstWidth, double lastWidth) {
    const auto [low, high] = Corners(points);
    const double reach = std::max(firstWidth, lastWidth) / 2;
    return PlaceShape(placement, low - reach, high + reach, [=](Point p) {
        const std::size_t segments = points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Point along = points[i + 1] - points[i];
            // t is the nearest spot on the segment, held between its ends, which rounds the
            // stroke's tips. The 1e-9 keeps a repeated point from dividing 0 by 0.
            const double t = std::clamp(glm::dot(p - points[i], along) / (glm::dot(along, along) + 1e-9), 0.0, 1.0);
            // Width follows the count of segments, not their length: from 4 to 2 over two segments
            // it is 3 at the middle point, wherever that lies.
            const double radius = std::lerp(firstWidth, lastWidth, (i + t) / segments) / 2;
            const Point away = p - points[i] - along * t;
            if (glm::dot(away, away) <= radius * radius) return true;
        }
        return false;
    });
}

Shape Box(const Numbers& n, const ShapeContext& context) {
    const Point low(n[0], n[1]), high = low + Point(n[2], n[3]);
    // On whole coordinates at scale 1, a corner pixel's centre has insets of 0.5 and 0.5, a sum of
    // 1, and the pixels beside it have 2. CUT 1 asks for 1.5 and so takes off just the corner
    // pixel.
    const double cut = n.size() > 4 && n[4] > 0 ? n[4] + 0.5 : 0;
    return PlaceShape(context.placement, low, high, [=](Point p) {
        const Point inset = glm::min(p - low, high - p);
        return inset.x + inset.y >= cut;
    });
}

Shape RoundBox(const Numbers& n, const ShapeContext& context) {
    const Point low(n[0], n[1]), high = low + Point(n[2], n[3]);
    const double radius = std::min({n[4], n[2] / 2, n[3] / 2});
    return PlaceShape(context.placement, low, high, [=](Point p) {
        // Along a straight side only one part is above 0 and it cannot exceed the radius; in a
        // corner both count, as the distance from the arc's centre.
        return glm::length(glm::max(radius - glm::min(p - low, high - p), 0.0)) <= radius;
    });
}

Shape Ellipse(const Numbers& n, const ShapeContext& context) {
    // n.back() is RY if given and RX otherwise, so `ell 5 5 3` is a circle.
    return PlaceEllipse(context.placement, {n[0], n[1]}, {n[2], n.back()});
}

Shape Poly(const Numbers& n, const ShapeContext& context) { return Polygon(context.placement, Pairs(n, 0)); }

Shape Blob(const Numbers& n, const ShapeContext& context) {
    constexpr int CORNER_CUTS = 3;
    Points points = Pairs(n, 0);
    // Each pass puts points at a quarter and three quarters of every edge and drops the old
    // corners, so 4 points become 8, 16 and 32.
    for (int pass = 0; pass < CORNER_CUTS; ++pass) {
        Points cut;
        Point a = points.back();
        for (Point b : points) {
            cut.insert(cut.end(), {glm::mix(a, b, 0.25), glm::mix(a, b, 0.75)});
            a = b;
        }
        points = std::move(cut);
    }
    return Polygon(context.placement, points);
}

Shape Line(const Numbers& n, const ShapeContext& context) {
    // An odd width runs through pixel centres, so that `line 1 0 0 4 0` is the pixels 0 to 4.
    const double centring = std::lround(n[0]) % 2 ? 0.5 : 0.0;
    return Stroke(context.placement.Moved(Point(centring)), Pairs(n, 1), n[0], n[0]);
}

Shape Curve(const Numbers& n, const ShapeContext& context) {
    constexpr int SEGMENTS = 20;
    const Points controls = Pairs(n, 2);
    Points points;
    for (int step = 0; step <= SEGMENTS; ++step) {
        Points blend = controls;
        // Each round blends neighbours and leaves one point fewer, until blend[0] is the Bézier
        // point. Any number of controls works; the curve starts at the first and ends at the last,
        // and the others only pull at it.
        for (std::size_t size = blend.size() - 1; size > 0; --size) {
            for (std::size_t i = 0; i < size; ++i) blend[i] = glm::mix(blend[i], blend[i + 1], 1.0 * step / SEGMENTS);
        }
        points.push_back(blend[0]);
    }
    return Stroke(context.placement, points, n[0], n[1]);
}

Shape Ring(const Numbers& n, const ShapeContext& context) {
    // Five numbers pass the table's range of 4 to 6, so a half-given arc is caught here.
    if (n.size() == 5) throw std::invalid_argument("an arc needs both of its angles");
    const Point centre(n[0], n[1]);
    const double outer = n[2], inner = n[2] - n[3];
    const double from = n.size() > 4 ? std::min(n[4], n[5]) : 0, sweep = n.size() > 4 ? std::abs(n[5] - n[4]) : 360;
    return PlaceShape(context.placement, centre - outer, centre + outer, [=](Point p) {
        const double distance = glm::distance(p, centre);
        if (distance > outer || distance <= inner) return false;
        // The angle is measured from the start of the arc and wrapped into 0 to 360, so arcs may
        // cross the seam: from -30 to 30 the sweep is 60, and a point at -10 comes out at 20.
        return glm::mod(glm::degrees(std::atan2(p.y - centre.y, p.x - centre.x)) - from, 360.0) <= sweep;
    });
}

Shape Star(const Numbers& n, const ShapeContext& context) {
    // Corners alternate between R1 and R2, so five points make 10 corners, 36 degrees apart. The
    // -90 below turns the first tip upwards, as y grows downwards.
    const int corners = 2 * std::max(2, static_cast<int>(n[4]));
    const double start = (n.size() > 5 ? n[5] : 0) - 90;
    Points points;
    for (int i = 0; i < corners; ++i) {
        points.push_back(Point(n[0], n[1]) + Direction(start + 360.0 * i / corners) * n[2 + i % 2]);
    }
    return Polygon(context.placement, points);
}

Shape Pixels(const Numbers& n, const ShapeContext& context) {
    const Points points = Pairs(n, 0);
    const auto [low, high] = Corners(points);
    return PlaceShape(context.placement, low, high + 1.0, [points](Point p) {
        return std::ranges::any_of(points, [&](Point corner) { return glm::floor(p - corner) == Point(0); });
    });
}

Shape Noise(const Numbers& n, const ShapeContext& context) {
    const bool repeats = context.period.x > 0;
    // A repeating pattern needs whole cells: a period of 32 with SIZE 5 gives 6.4, so 6 cells of
    // 5.33.
    const Point cells = glm::max(glm::round(context.period / std::max(n[0], 1.0)), 1.0);
    const Point cellSize = repeats ? context.period / cells : Point(std::max(n[0], 1.0));
    const auto seed = static_cast<std::int64_t>(n.size() > 2 ? n[2] : 0);
    // Blended values crowd round a half; this spreads the threshold to match.
    const double share = std::clamp(n[1] / 100, 0.0, 1.0);
    // 50 percent stays at 0.5 and 25 percent becomes 0.333. At SIZE 1 an unscaled pixel falls
    // right on a cell corner, where nothing is blended, so the share serves directly.
    const double threshold = n[0] <= 1 ? share : 0.5 + std::asin(2 * share - 1) / glm::radians(180.0);

    const auto corner = [=](Point cell) {
        // The corner past the last cell becomes cell 0, so the two edges of the period join.
        if (repeats) cell = glm::mod(cell, cells);
        return RandomFraction((seed * 100003 + static_cast<std::int64_t>(cell.x)) * 100019 + std::llround(cell.y));
    };
    // Noise has no edge of its own, so a finite area must be chosen, as Pen::Rasterise does,
    // before a Mask can hold it.
    return {Shape::EVERYWHERE, [=, inverse = context.placement.Inverse()](int x, int y) {
                const Point p = (inverse.Apply({x + 0.5, y + 0.5}) - 0.5) / cellSize, cell = glm::floor(p);
                const Point t = glm::smoothstep(0.0, 1.0, p - cell);
                return std::lerp(std::lerp(corner(cell), corner(cell + Point(1, 0)), t.x),
                                 std::lerp(corner(cell + Point(0, 1)), corner(cell + 1.0), t.x), t.y) < threshold;
            }};
}

Shape Text(Arguments& arguments, const ShapeContext& context) {
    const Point centre{arguments.Number("x"), arguments.Number("y")};
    const double scale = context.placement.Scale();
    // Text is rendered at its final pixel height, so the test reads the image one to one instead
    // of scaling it.
    const int height = static_cast<int>(std::lround(arguments.Number("height") * scale));
    std::string words = arguments.Word("text");
    std::ranges::replace(words, '_', ' ');
    const auto image = std::make_shared<Image>(RenderText(words, height));
    // Half the size is rounded down in pixels, so an image 7 wide starts 3 pixels left of the
    // centre.
    const Point size(image->width, image->height), low = centre - glm::floor(size / 2.0) / scale;
    return PlaceShape(context.placement, low, low + size / scale, [=](Point p) {
        const glm::ivec2 pixel = glm::min((p - low) * scale, size - 1.0);
        return image->At(pixel.x, pixel.y).a >= 128;
    });
}

// `fewest` and `most` count numbers, not points. The makers rely on `fewest` for their indexing
// and for having a point at all.
struct ShapeKind {
    std::string_view name;
    std::string_view usage;
    std::size_t fewest;
    std::size_t most;
    Shape (*make)(const Numbers&, const ShapeContext&);
};

constexpr std::size_t ANY = SIZE_MAX;
constexpr ShapeKind SHAPE_KINDS[] = {
    {"box", "X Y W H [CUT]", 4, 5, Box},
    {"rbox", "X Y W H R", 5, 5, RoundBox},
    {"ell", "X Y RX [RY]", 3, 4, Ellipse},
    {"poly", "three points or more", 6, ANY, Poly},
    {"blob", "three points or more", 6, ANY, Blob},
    {"line", "a width and two points or more", 5, ANY, Line},
    {"curve", "two widths and two points or more", 6, ANY, Curve},
    {"ring", "X Y R W [FROM TO]", 4, 6, Ring},
    {"star", "X Y R1 R2 POINTS [ANGLE]", 5, 6, Star},
    {"px", "one point or more", 2, ANY, Pixels},
    {"noise", "SIZE PERCENT [SEED]", 2, 3, Noise},
};

Shape ReadOneShape(Arguments& arguments, const ShapeContext& context) {
    const std::string name = arguments.Word("shape");
    if (name == "all") return Everything();
    if (name == "text") return Text(arguments, context);
    if (name == "last") {
        if (!context.last) throw std::invalid_argument("'last' comes before any 'solid' or 'round'");
        return {context.last->Extent(), [mask = context.last](int x, int y) { return mask->Has(x, y); }};
    }
    const auto kind = std::ranges::find(SHAPE_KINDS, name, &ShapeKind::name);
    if (kind == std::end(SHAPE_KINDS)) throw std::invalid_argument(fmt::format("unknown shape '{}'", name));
    const Numbers numbers = arguments.Numbers();
    if (numbers.size() < kind->fewest || numbers.size() > kind->most) {
        throw std::invalid_argument(fmt::format("'{}' takes {}", name, kind->usage));
    }
    return kind->make(numbers, context);
}

Shape Difference(Shape a, Shape b) {
    // Only a's pixels can remain. A pixel in these bounds may still lie outside b, hence b.Has,
    // while a.test is enough.
    const Area bounds = a.bounds;
    return {bounds, [a = std::move(a), b = std::move(b)](int x, int y) { return a.test(x, y) && !b.Has(x, y); }};
}

}  // namespace

Shape Everything() {
    return {Shape::EVERYWHERE, [](int, int) { return true; }};
}

Shape Union(Shape a, Shape b) {
    const Area bounds = a.bounds | b.bounds;
    return {bounds, [a = std::move(a), b = std::move(b)](int x, int y) { return a.Has(x, y) || b.Has(x, y); }};
}

Shape Intersection(Shape a, Shape b) {
    const Area bounds = a.bounds & b.bounds;
    return {bounds, [a = std::move(a), b = std::move(b)](int x, int y) { return a.test(x, y) && b.test(x, y); }};
}

Shape PlaceShape(const Placement& placement, Point low, Point high, std::function<bool(Point)> test) {
    if (placement.Scale() == 0) return {};
    // All four corners are needed, since a rotation can put any of them outermost.
    const auto [from, to] = Corners({placement.Apply(low), placement.Apply(high), placement.Apply({low.x, high.y}),
                                     placement.Apply({high.x, low.y})});
    const double limit = Shape::EVERYWHERE.right;
    const glm::ivec2 first = glm::clamp(glm::floor(from), -limit, limit),
                     end = glm::clamp(glm::ceil(to), -limit, limit);
    return {{first.x, first.y, end.x, end.y},
            [low, high, inverse = placement.Inverse(), test = std::move(test)](int x, int y) {
                const Point p = inverse.Apply({x + 0.5, y + 0.5}) + NUDGE;
                // High edges are left out, so boxes that touch share no pixel. This check comes
                // before `test`, which may thus rely on p lying in the box; PlaceEllipse with a
                // radius of 0 never gets to its division.
                return p.x >= low.x && p.y >= low.y && p.x < high.x && p.y < high.y && test(p);
            }};
}

Shape PlaceBox(const Placement& placement, Area box) {
    return PlaceShape(placement, {box.left, box.top}, {box.right, box.bottom}, [](Point) { return true; });
}

Shape PlaceEllipse(const Placement& placement, Point centre, Point radii) {
    return PlaceShape(placement, centre - radii, centre + radii, [=](Point p) {
        const Point unit = (p - centre) / radii;
        return glm::dot(unit, unit) <= 1;
    });
}

Mask::Mask(const Shape& shape, Area within)
    : _bounds(shape.bounds & within), _pixels(_bounds.Width() * _bounds.Height()) {
    _bounds.ForEach([&](int x, int y) {
        if (!shape.test(x, y)) return;
        _pixels[_bounds.IndexOf(x, y)] = true;
        _extent = _extent | Area{x, y, x + 1, y + 1};
    });
}

Shape ReadShape(Arguments& arguments, const ShapeContext& context) {
    // The operators have equal rank and apply from left to right: `a - b + c` adds c back even
    // where b removed it.
    Shape shape = ReadOneShape(arguments, context);
    while (!arguments.AtEnd()) {
        const std::string sign = arguments.Word("operator");
        const auto combine = sign == "+" ? Union : sign == "&" ? Intersection : sign == "-" ? Difference : nullptr;
        if (!combine) throw std::invalid_argument(fmt::format("expected '+', '&' or '-', not '{}'", sign));
        shape = combine(std::move(shape), ReadOneShape(arguments, context));
    }
    return shape;
}

}  // namespace duskar::bake
