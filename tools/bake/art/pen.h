#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/layer.h"
#include "bake/art/shape.h"

namespace duskar::bake {

/// Where and how a line draws: everything that it inherits from the blocks round it.
struct Pen {
    /// What a ramp's name has come to mean through `swap` and `shift`.
    struct Recolor {
        int ramp;
        int shift;
    };

    const Palette* palette = nullptr;
    Layer* layer = nullptr;
    Placement placement;
    /// The sprite's fixed canvas in pixels, if it has one.
    std::optional<Area> canvas;
    Shape clip = Everything();
    std::vector<Recolor> recolors;

    Pen(const Palette& palette, Layer& layer);

    /// A colour such as `red4`, `red(3+f)` or `ink/40`.
    Paint ReadPaint(const std::string& word, Scope& scope) const;
    /// Applies a list such as `red:blue,gold:slate-1` and then a shift of all shades.
    void SwapRamps(const std::string& swaps, int shift, Scope& scope);
    /// The pixels of a shape, as far as they can matter to the sprite.
    Mask Rasterise(const Shape& shape) const;
    /// Lays another layer over this one, or under it, pixel for pixel wherever `where` takes it.
    void Stamp(const Layer& source, const Placement& where, bool behind = false) const;
};

}  // namespace duskar::bake
