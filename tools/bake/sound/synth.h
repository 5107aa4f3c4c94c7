#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/recipe.h"

namespace duskar::bake {

/// An instrument playing the MIDI note `note`, held for `seconds`, with its release.
Samples RenderNote(const Recipe& instrument, int note, float seconds);

/// A finished mono effect. Variant 0 is the recipe as written; the others lean a little away from it.
Audio RenderEffect(const Recipe& recipe, int variant);

}  // namespace duskar::bake
