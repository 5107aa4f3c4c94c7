#pragma once

#include <memory>

#include "bake/art/pen.h"

namespace duskar::bake {

/// Carries out the lines that put paint down: `solid`, `round`, `flat`, `shade`, `erase`, `gradient`, `glow`, `grid`.
class Brushes {
public:
    /// False when the line is none of those.
    bool Draw(const Statement& statement, Arguments& arguments, const Pen& pen);

    /// Reads the rest of a line as a shape.
    Shape ReadPlacedShape(Arguments& arguments, const Pen& pen) const;

private:
    /// The pixels that a line paints, after its options.
    class Stencil;

    Stencil ReadStencil(Arguments& arguments, const Pen& pen) const;
    void DrawLit(Arguments& arguments, const Pen& pen, bool round);
    void DrawFlat(Arguments& arguments, const Pen& pen) const;
    void DrawShade(Arguments& arguments, const Pen& pen) const;
    void DrawErase(Arguments& arguments, const Pen& pen) const;
    void DrawGradient(Arguments& arguments, const Pen& pen) const;

    std::shared_ptr<const Mask> _last;
};

}  // namespace duskar::bake
