/*
 * Does the work of a slider's change handler: the value is snapped, sent to the channel and
 * written back without a notification, which would call the handler again.
 */
#include "screens/widgets/volume_snap.h"

#include "framework/audio/audio_manager.h"
#include "framework/utils/arithmetic.h"
#include "platform/ui/widgets/slider.h"

namespace duskar {

bool SnapVolumeSlider(Slider& slider, AudioType channel, float value, int snapPoints, float& lastSnapped) {
    const float snapped = UtilsClass::SnapToPoints(value, slider.MinValue(), slider.MaxValue(), snapPoints);
    AudioManager::SetAudioVolume(channel, snapped);
    slider.SetValueWithoutNotify(snapped);
    if (snapped == lastSnapped) return false;
    lastSnapped = snapped;
    return true;
}

}  // namespace duskar
