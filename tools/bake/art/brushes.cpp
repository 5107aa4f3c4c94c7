/*
 * Carries out the script's drawing commands on a pen's layer. `Brushes::Draw` picks the brush by
 * keyword, and the brush takes its own arguments from the line. Most brushes read a colour or
 * number first and then call `ReadStencil`, which turns the rest into a pixel mask with rules on
 * where paint may go. The mask of the latest `solid` or `round` is kept in `_last`, where shapes
 * read later can refer to it.
 */
#include "bake/art/brushes.h"

#include <fmt/format.h>

namespace duskar::bake {
namespace {

/// The ordered-dither threshold of a pixel, between 0 and 1.
double DitherThreshold(int x, int y) {
    // Each number from 0 to 15 occurs once, so the thresholds are evenly spread from 0.03125 to
    // 0.96875. At x = 1, y = 0 it is 8.5 / 16 = 0.53125.
    constexpr int PATTERN[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (PATTERN[y & 3][x & 3] + 0.5) / 16;
}

/// A pixel's centre, from -1 to 1 across the area.
Point AcrossArea(Area area, int x, int y) {
    // Across an area 4 wide, the pixels give -0.75, -0.25, 0.25 and 0.75; the half makes it the
    // pixel's centre that counts.
    return Point(x + 0.5 - area.left, y + 0.5 - area.top) / Point(area.Width(), area.Height()) * 2.0 - 1.0;
}

// Gives the shades to shift by: -1 near the lower and right edge, 1 along the upper and left edge,
// 0 between. With a depth of 2, the lowest two rows are dark. The dark test comes first and so
// wins where the shape is thin; a depth of 0 leaves it out.
int EdgeLight(const Mask& mask, int x, int y, int depth) {
    if (depth > 0 && (!mask.Has(x, y + depth) || !mask.Has(x + depth - 1, y + 1))) return -1;
    return !mask.Has(x, y - 1) || !mask.Has(x - 1, y - 1) ? 1 : 0;
}

/// The shadows follow the shape's own edge, so that any form looks full, not only an ellipse.
int BallLight(const Mask& mask, int x, int y) {
    const Area extent = mask.Extent();
    const int size = std::min(extent.Width(), extent.Height());
    // At a size of 20, `core` is 1 and `half` is 4. A pixel with nothing directly below it is
    // shifted by -2, and one whose neighbour 2 to the right and 4 down is outside by -1. The
    // darkest test comes first. Below a size of 12 the darkest shade is dropped.
    const int core = std::max(1, size / 14), half = std::max(2, size / 5);
    if (!mask.Has(x + core / 2, y + core)) return size < 12 ? -1 : -2;
    if (!mask.Has(x + half * 2 / 3, y + half)) return -1;
    const bool nearLight = glm::length(AcrossArea(extent, x, y) - Point(-0.3, -0.55)) < 0.42;
    return nearLight || !mask.Has(x, y - 1) ? 1 : 0;
}

void DrawGlow(Arguments& arguments, const Pen& pen) {
    constexpr std::uint8_t DEFAULT_ALPHA = 41;
    Paint paint = pen.ReadPaint(arguments.Word("colour"), arguments.GetScope());
    // An opaque colour counts as one without a chosen alpha, so full opacity cannot be asked for
    // here.
    if (paint.color.a == 255) paint.color.a = DEFAULT_ALPHA;
    const int steps = static_cast<int>(arguments.NumberOption("steps", 3));
    const std::vector<double> n = arguments.Numbers();
    if (n.size() != 3 && n.size() != 4) throw std::invalid_argument("'glow' takes COLOUR X Y R [RY]");
    for (int step = 0; step < steps; ++step) {
        // The discs shrink and are blended over each other, so the middle glows most. With a
        // radius of 10 and 3 steps, the radii are 10, 7.33 and 4.67. Without RY, `n.back()` is R
        // and the disc is round.
        const Shape disc = PlaceEllipse(pen.placement, {n[0], n[1]}, Point(n[2], n.back()) * (1 - 0.8 * step / steps));
        disc.bounds.ForEach([&](int x, int y) {
            if (disc.test(x, y) && pen.clip.Has(x, y)) pen.layer->Blend(x, y, paint);
        });
    }
}

void DrawGrid(const std::vector<Statement>& rows, Arguments& arguments, const Pen& pen) {
    const Placement placement = pen.placement.Moved({arguments.Number("x"), arguments.Number("y")});
    // The dot is set in advance to an empty paint. Any option left on the line is taken as a
    // legend entry, so the position has to be read before.
    std::map<char, Paint> legend{{'.', {}}};
    for (const auto& [key, color] : arguments.RemainingOptions()) {
        if (key.size() != 1) throw std::invalid_argument(fmt::format("'{}' is not a single character", key));
        legend[key[0]] = pen.ReadPaint(color, arguments.GetScope());
    }
    // The rows are drawn in their own coordinates first; `Stamp` then applies the placement to the
    // whole grid.
    Layer cells;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        int x = 0;
        if (rows[y].words.size() != 1 || !rows[y].body.empty()) {
            throw std::invalid_argument(
                fmt::format("row {} has a gap or is out of line; '.' is an empty pixel", y + 1));
        }
        for (char key : rows[y].words[0]) {
            if (!legend.contains(key))
                throw std::invalid_argument(fmt::format("'{}' in row {} has no colour", key, y + 1));
            cells.Set(x++, y, legend[key]);
        }
    }
    pen.Stamp(cells, placement);
}

}  // namespace

// The pixels that a brush may touch: a shape's mask, narrowed by the clip, `inside` and `dither`.
// It refers to the pen and so must not outlive the brush's call.
class Brushes::Stencil {
public:
    const Pen& pen;
    // Shared, so that `DrawLit` can keep the mask after the stencil is gone.
    std::shared_ptr<const Mask> mask;
    bool inside;
    bool behind;
    double share;
    std::optional<Paint> edge;

    bool Allows(int x, int y) const {
        // A share of 0.25 lets 4 of every 16 pixels through.
        if (share < 1 && DitherThreshold(x, y) >= share) return false;
        // `inside` looks at the layer as it is at that moment, so only what has been painted
        // before counts.
        return pen.clip.Has(x, y) && (!inside || pen.layer->Get(x, y).color.a > 0);
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        mask->Extent().ForEach([&](int x, int y) {
            if (mask->Has(x, y) && Allows(x, y)) visit(x, y);
        });
    }

    /// Paints each pixel with `paintAt(x, y)`, and then the edge.
    template <typename PaintAt>
    void Fill(PaintAt paintAt) const {
        ForEach([&](int x, int y) { Put(x, y, paintAt(x, y)); });
        if (!edge) return;
        // The edge lies just outside the mask, hence the grown area. Only direct neighbours count,
        // so pixels that touch the shape at a corner alone stay free.
        mask->Extent().Grown(1).ForEach([&](int x, int y) {
            const bool next = mask->Has(x - 1, y) || mask->Has(x + 1, y) || mask->Has(x, y - 1) || mask->Has(x, y + 1);
            if (next && !mask->Has(x, y) && Allows(x, y)) Put(x, y, *edge);
        });
    }

    void Shift(int x, int y, int shades) const {
        const Paint paint = pen.layer->Get(x, y);
        // Empty pixels are left alone, so a shadow never falls where nothing is painted.
        if (paint.color.a > 0) pen.layer->Set(x, y, pen.palette->Shifted(paint, shades));
    }

private:
    void Put(int x, int y, Paint paint) const {
        behind ? pen.layer->BlendUnder(x, y, paint) : pen.layer->Blend(x, y, paint);
    }
};

// Returns false for a keyword that is not a brush, with the arguments untouched, so that the
// caller can try something else. `grid` returns early because it alone has indented lines.
bool Brushes::Draw(const Statement& statement, Arguments& arguments, const Pen& pen) {
    const std::string& keyword = statement.words[0];
    if (keyword == "grid") {
        DrawGrid(statement.body, arguments, pen);
        return true;
    }
    if (keyword == "solid" || keyword == "round") {
        DrawLit(arguments, pen, keyword == "round");
    } else if (keyword == "flat") {
        DrawFlat(arguments, pen);
    } else if (keyword == "shade") {
        DrawShade(arguments, pen);
    } else if (keyword == "erase") {
        DrawErase(arguments, pen);
    } else if (keyword == "gradient") {
        DrawGradient(arguments, pen);
    } else if (keyword == "glow") {
        DrawGlow(arguments, pen);
    } else {
        return false;
    }
    if (!statement.body.empty())
        throw std::invalid_argument(fmt::format("nothing may be indented under '{}'", keyword));
    return true;
}

Shape Brushes::ReadPlacedShape(Arguments& arguments, const Pen& pen) const {
    const Area wrap = pen.layer->WrapArea().value_or(Area{});
    ShapeContext context{pen.placement, _last, Point(wrap.Width(), wrap.Height())};
    if (!arguments.Flag("mirror")) return ReadShape(arguments, context);

    // Reading a shape uses up its words, so they are copied first for the second reading. The flag
    // must be gone before that, or it would be among them.
    Arguments again = arguments;
    Shape shape = ReadShape(arguments, context);
    // A factor of -1 mirrors x about the placement's own origin, not about the middle of the
    // shape.
    context.placement = context.placement.Scaled({-1, 1});
    return Union(std::move(shape), ReadShape(again, context));
}

// The flags and options are taken out before the shape is read, so they may stand anywhere after
// the colour. The colour itself must already have been taken by the caller.
Brushes::Stencil Brushes::ReadStencil(Arguments& arguments, const Pen& pen) const {
    Stencil stencil{pen, nullptr, arguments.Flag("inside"), arguments.Flag("behind"),
                    arguments.NumberOption("dither", 100) / 100};
    if (const auto edge = arguments.Option("edge")) stencil.edge = pen.ReadPaint(*edge, arguments.GetScope());
    stencil.mask = std::make_shared<Mask>(pen.Rasterise(ReadPlacedShape(arguments, pen)));
    return stencil;
}

void Brushes::DrawLit(Arguments& arguments, const Pen& pen, bool round) {
    const Paint paint = pen.ReadPaint(arguments.Word("colour"), arguments.GetScope());
    // The dark edge shrinks and grows with the placement. A depth of 2 stays 2 at scale 1, becomes
    // ceil(0.6) = 1 at scale 0.5 and ceil(2.1) = 3 at scale 1.25.
    const int depth = static_cast<int>(std::ceil(arguments.NumberOption("depth", 2) * pen.placement.Scale() - 0.4));
    const int shadow = static_cast<int>(arguments.NumberOption("shadow", 2));
    const Stencil stencil = ReadStencil(arguments, pen);
    const Mask& mask = *stencil.mask;

    // Darkens what is already painted in the pixel just below the shape, before the shape itself
    // is drawn. With `behind` the shape lies beneath the rest and casts no shadow on it.
    if (!stencil.behind) {
        stencil.ForEach([&](int x, int y) {
            if (!mask.Has(x, y + 1) && pen.clip.Has(x, y + 1)) stencil.Shift(x, y + 1, -shadow);
        });
    }
    stencil.Fill([&](int x, int y) {
        return pen.palette->Shifted(paint, round ? BallLight(mask, x, y) : EdgeLight(mask, x, y, depth));
    });
    _last = stencil.mask;
}

void Brushes::DrawFlat(Arguments& arguments, const Pen& pen) const {
    const Paint paint = pen.ReadPaint(arguments.Word("colour"), arguments.GetScope());
    ReadStencil(arguments, pen).Fill([&](int, int) { return paint; });
}

void Brushes::DrawShade(Arguments& arguments, const Pen& pen) const {
    // Negative numbers darken and positive ones lighten; an expression's result is rounded to the
    // nearest whole shade.
    const int shades = static_cast<int>(std::lround(arguments.Number("number of shades")));
    const Stencil stencil = ReadStencil(arguments, pen);
    stencil.ForEach([&](int x, int y) { stencil.Shift(x, y, shades); });
}

void Brushes::DrawErase(Arguments& arguments, const Pen& pen) const {
    ReadStencil(arguments, pen).ForEach([&](int x, int y) {
        // Set and not blended, because blending an empty paint would leave the pixel as it was.
        if (pen.layer->Get(x, y).color.a > 0) pen.layer->Set(x, y, {});
    });
}

void Brushes::DrawGradient(Arguments& arguments, const Pen& pen) const {
    std::vector<Paint> paints;
    for (const std::string& color : SplitList(arguments.Word("colours"))) {
        paints.push_back(pen.ReadPaint(color, arguments.GetScope()));
    }
    const bool radial = arguments.Flag("radial");
    // Normalised so that a scaled placement turns the gradient but does not stretch it.
    const Point direction = glm::normalize(pen.placement.Rotated(arguments.NumberOption("angle", 90)).linear[0]);
    const double blend = arguments.NumberOption("blend", 50) / 100;
    const Stencil stencil = ReadStencil(arguments, pen);

    const Area extent = stencil.mask->Extent();
    const Point half = Point(extent.Width(), extent.Height()) / 2.0;
    // Half the area's length as seen along the direction, which makes `t` run from 0 to 1 across
    // it. For 10 by 6 and a vertical direction, it is 3.
    const double reach = glm::dot(half, glm::abs(direction));
    const int count = static_cast<int>(paints.size());
    stencil.Fill([&](int x, int y) {
        const Point across = AcrossArea(extent, x, y);
        // When radial, `t` is 0 at the centre and 1 at the ellipse that touches the sides. The
        // corners lie beyond 1 and get the last colour.
        const double t = radial ? glm::length(across) : (glm::dot(across * half, direction) / reach + 1) / 2;
        // Dithering mixes neighbouring colours where bands meet. With 3 colours and a blend of
        // 0.5, `t` = 0.34 gives 1.02, moved by up to 0.23 either way, so some pixels get the first
        // colour and others the second.
        const double band = t * count + (DitherThreshold(x, y) - 0.5) * blend;
        // The shift can push a band just past either end, so the index is clamped. There is at
        // least one paint, since `SplitList` does not return an empty list.
        return paints[std::clamp(static_cast<int>(band), 0, count - 1)];
    });
}

}  // namespace duskar::bake
