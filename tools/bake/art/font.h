#pragma once

#include <string_view>

#include "bake/art/image.h"

namespace duskar::bake {

/// A line of UTF-8 in the game's font, `height` pixels high: white, with the coverage as alpha.
Image RenderText(std::string_view text, int height);

}  // namespace duskar::bake
