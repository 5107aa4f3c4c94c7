#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace duskar::bake {

/// Plays a score and mixes it to finished stereo.
Audio RenderScore(const Score& score);

}  // namespace duskar::bake
