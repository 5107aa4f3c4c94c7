/*
 * Turns palette text into ramps of eight shades and answers with a Paint that carries its ramp and
 * shade next to the colour. Names and ramps grow together in the constructor, so one index serves
 * both: Ramp finds it by name, Get reads the shade there, and Shifted goes back through Get to
 * move along the ramp.
 */
#include "bake/art/palette.h"

#include <algorithm>
#include <sstream>

#include "bake/common/source_error.h"

namespace duskar::bake {

Palette::Palette(std::string_view file, const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string name;
        // Blank lines and comments are already counted, so errors name the true line.
        if (!(words >> name) || name[0] == '#') continue;
        _names.push_back(name);
        for (Rgba& shade : _ramps.emplace_back()) {
            char hash = 0;
            unsigned rgb = 0;
            if (!(words >> hash >> std::hex >> rgb) || hash != '#') {
                throw SourceError(file, number, fmt::format("a ramp needs {} shades written as #rrggbb", SHADES));
            }
            // #1a2b3c is read as 0x1a2b3c, which splits into 26, 43 and 60.
            shade = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
        }
    }
    if (_ramps.empty()) throw SourceError(file, 1, "the palette has no ramps");
}

int Palette::Ramp(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) throw std::invalid_argument(fmt::format("unknown colour ramp '{}'", name));
    return static_cast<int>(found - _names.begin());
}

Paint Palette::Get(int ramp, int shade) const {
    shade = std::clamp(shade, 0, SHADES - 1);
    return {_ramps[ramp][shade], static_cast<std::int8_t>(ramp), static_cast<std::int8_t>(shade)};
}

Paint Palette::Shifted(Paint paint, int shades) const {
    if (shades == 0) return paint;
    if (paint.ramp == Paint::NO_RAMP) {
        // A mixed colour has no ramp to follow; this is about the step between two shades.
        const double factor = std::pow(1.22, shades);
        // One shade up takes 100 to 122 and one down to 81; two up would take 200 to 297, held at
        // 255.
        for (std::uint8_t* channel : {&paint.color.r, &paint.color.g, &paint.color.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255.0, *channel * factor));
        }
        return paint;
    }
    Paint shifted = Get(paint.ramp, paint.shade + shades);
    // Get hands out the palette's opaque colour, so the opacity is carried over here.
    shifted.color.a = paint.color.a;
    return shifted;
}

}  // namespace duskar::bake
