#pragma once

#include <vector>

#include "bake/art/palette.h"
#include "bake/art/script.h"
#include "bake/art/sprite.h"

namespace duskar::bake {

/// Draws a `sprite` definition, one picture for each frame. Throws SourceError for the first line that is wrong.
std::vector<Sprite> PaintSprite(const Definition& definition, const Script& script, const Palette& palette);

}  // namespace duskar::bake
