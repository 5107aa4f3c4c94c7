/*
 * Resolves colour words, turns shapes into masks and copies layers onto the pen's layer.
 * `recolors` holds one entry for each palette ramp, in palette order; SwapRamps rewrites the
 * entries and ReadPaint looks names up through them, so a swap affects only colours read after it.
 * Rasterise and Stamp both use the clip, the first by its bounding box and the second pixel by
 * pixel.
 */
#include "bake/art/pen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace duskar::bake {
namespace {

/// "red(3+f)" gives "red" and "(3+f)".
std::pair<std::string, std::string> SplitRampName(const std::string& word) {
    const auto end = std::ranges::find_if(word, [](unsigned char c) { return !std::isalpha(c); });
    return {{word.begin(), end}, {end, word.end()}};
}

int Whole(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

Pen::Pen(const Palette& palette, Layer& layer) : palette(&palette), layer(&layer) {
    for (int ramp = 0; ramp < palette.RampCount(); ++ramp) recolors.push_back({ramp, 0});
}

Paint Pen::ReadPaint(const std::string& word, Scope& scope) const {
    const std::vector<std::string> halves = SplitList(word, '/');
    const auto [name, shade] = SplitRampName(halves[0]);
    Paint paint;
    // These three bypass `recolors`, so swaps and shifts leave them as they are.
    if (halves[0] == "ink") {
        paint = palette->Ink();
    } else if (halves[0] == "white") {
        paint = palette->White();
    } else if (halves[0] == "black") {
        paint.color = {0, 0, 0, 255};
    } else {
        if (name.empty() || shade.empty()) throw std::invalid_argument(fmt::format("'{}' is not a colour", word));
        const Recolor recolor = recolors[palette->Ramp(name)];
        paint = palette->Get(recolor.ramp, Whole(scope.Evaluate(shade)) + recolor.shift);
    }
    if (halves.size() > 1) {
        const double percent = scope.Evaluate(word.substr(halves[0].size() + 1));
        paint.color.a = std::clamp(Whole(percent * 2.55), 0, 255);
    }
    return paint;
}

void Pen::SwapRamps(const std::string& swaps, int shift, Scope& scope) {
    // Every swap reads this copy, so `red:blue,blue:red` exchanges the two instead of making both
    // blue.
    const std::vector<Recolor> outer = recolors;
    for (const std::string& swap : swaps.empty() ? std::vector<std::string>() : SplitList(swaps)) {
        const std::vector<std::string> sides = SplitList(swap, ':');
        if (sides.size() != 2) throw std::invalid_argument(fmt::format("'{}' is not of the form red:blue", swap));
        const auto [name, change] = SplitRampName(sides[1]);
        Recolor& recolor = recolors[palette->Ramp(sides[0])];
        recolor = outer[palette->Ramp(name)];
        if (!change.empty()) recolor.shift += Whole(scope.Evaluate(change));
    }
    for (Recolor& recolor : recolors) recolor.shift += shift;
}

Mask Pen::Rasterise(const Shape& shape) const {
    if (shape.bounds == Shape::EVERYWHERE) {
        // A shape without bounds would need an endless mask, so it is cut to the canvas and clip,
        // to the clip alone, or to the layer's extent.
        const bool clipped = clip.bounds != Shape::EVERYWHERE;
        return {shape, canvas ? *canvas & clip.bounds : clipped ? clip.bounds : layer->Extent()};
    }
    return {shape, Shape::EVERYWHERE};
}

void Pen::Stamp(const Layer& source, const Placement& where, bool behind) const {
    const Shape covered = PlaceBox(where, source.Extent());
    // Walking the target and looking back into the source leaves no holes when the placement
    // enlarges. The 1e-4 below lifts a coordinate such as 2.9999999, which rounding left just
    // under 3, into pixel 3.
    const Placement inverse = where.Inverse();
    covered.bounds.ForEach([&](int x, int y) {
        if (!covered.test(x, y) || !clip.Has(x, y)) return;
        const glm::ivec2 from = glm::floor(inverse.Apply({x + 0.5, y + 0.5}) + 1e-4);
        const Paint paint = source.Get(from.x, from.y);
        behind ? layer->BlendUnder(x, y, paint) : layer->Blend(x, y, paint);
    });
}

}  // namespace duskar::bake
