#pragma once

#include <functional>

#include "framework/ui_toolkit/utils/shortcuts.h"
#include "platform/tween/tween.h"

namespace duskar::UtilsClass {

using Varnis::Utils::UtilsClass::PlaySound;

/// A volume of 0..1 in decibels, no lower than the mixer's silence.
float ToAudioVolume(float volume);

/// Calls `onFinish` after the length of the clip that the source holds now. Killing the result cancels the call.
Tween OnFinishClip(const AudioSource& source, std::function<void()> onFinish, bool ignoreTimeScale = true);

}  // namespace duskar::UtilsClass
