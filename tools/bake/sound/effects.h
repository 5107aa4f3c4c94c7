#pragma once

#include <cstddef>

#include "bake/sound/audio.h"

namespace duskar::bake {

/// What a hall answers to `dry`, without the dry sound. Halls 0 and 1 differ enough to make a stereo pair.
Samples Reverb(const Samples& dry, int hall);

/// Makes a finished sound of a mix: brings it to `loudness` decibels and holds its peaks under full scale.
/// With `loopFrames` above 0 it gets that length, and what rings past the end is heard at the start, so that the
/// loop has no seam. Otherwise its silent end is cut off.
void Master(Audio& audio, float loudness, std::size_t loopFrames);

}  // namespace duskar::bake
