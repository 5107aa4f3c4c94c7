#pragma once

#include <vector>

#include "bake/art/sprite.h"

namespace duskar::bake {

/// The sprites side by side, enlarged and labelled, with ticks at the sides that line up with each pivot.
/// A zoom of 0 picks one that fills about a screen.
Image DrawContactSheet(const std::vector<const Sprite*>& sprites, int zoom);

}  // namespace duskar::bake
