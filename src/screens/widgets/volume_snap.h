#pragma once

#include "framework/audio/audio_manager.h"

namespace duskar {

class Slider;

/// Moves a volume slider to the nearest of its `snapPoints` stops and gives the channel that volume. True when it
/// reached another stop than `lastSnapped`, which it then updates, so that the caller can click once a stop.
bool SnapVolumeSlider(Slider& slider, AudioType channel, float value, int snapPoints, float& lastSnapped);

}  // namespace duskar
