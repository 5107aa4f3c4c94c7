/*
 * Converts a linear volume to decibels and schedules a callback for when a clip's length has
 * passed.
 */
#include "framework/utils/sound.h"

#include "platform/audio/audio_source.h"

namespace duskar::UtilsClass {

float ToAudioVolume(float volume) {
    // A volume of 1 gives 0 dB and 0.1 gives -20 dB. Zero and below have no usable logarithm, so
    // they go straight to the floor.
    return volume > 0 ? std::max(20 * std::log10(volume), Mixer::SILENT_DECIBELS) : Mixer::SILENT_DECIBELS;
}

Tween OnFinishClip(const AudioSource& source, std::function<void()> onFinish, bool ignoreTimeScale) {
    if (!onFinish) return {};
    // Without a clip the delay is 0. The whole length is used, however far the source has already
    // played.
    const float length = source.Clip() ? source.Clip()->Length() : 0;
    return Tweens::DelayedCall(source, length, std::move(onFinish)).SetRealTime(ignoreTimeScale);
}

}  // namespace duskar::UtilsClass
