#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "bake/art/image.h"

namespace duskar::bake {

/// One finished picture: a whole sprite, or one frame of a set.
struct Sprite {
    std::string name;
    /// The file that it comes from.
    std::string source;
    Image image;
    /// In pixels from the top left.
    glm::dvec2 pivot{0.0};
    /// Left, top, right and bottom of a nine-slice.
    std::array<int, 4> border{};
    /// Stays off the first atlas page.
    bool large = false;
    /// Appears on its contact sheet only.
    bool preview = false;
};

}  // namespace duskar::bake
