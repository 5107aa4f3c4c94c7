#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/image.h"

namespace duskar::bake {

/// A colour that remembers its place in the palette, so that lighting can move it along its ramp.
struct Paint {
    static constexpr int NO_RAMP = -1;

    Rgba color;
    std::int8_t ramp = NO_RAMP;
    std::int8_t shade = 0;
};

/// The named ramps of shades that everything is drawn in. The first ramp runs from the outline ink to white.
class Palette {
public:
    static constexpr int SHADES = 8;

    /// Each line is a name and its shades as #rrggbb, darkest first.
    Palette(std::string_view file, const std::string& text);

    int RampCount() const { return static_cast<int>(_ramps.size()); }
    /// Throws std::invalid_argument for an unknown name.
    int Ramp(std::string_view name) const;
    /// A shade beyond either end is that end.
    Paint Get(int ramp, int shade) const;
    Paint Ink() const { return Get(0, 0); }
    Paint White() const { return Get(0, SHADES - 1); }
    /// Lighter or darker by some shades, and as opaque as before.
    Paint Shifted(Paint paint, int shades) const;

private:
    std::vector<std::string> _names;
    std::vector<std::array<Rgba, SHADES>> _ramps;
};

}  // namespace duskar::bake
