#pragma once

#include <functional>

#include "platform/scene/routine.h"

namespace duskar {
class AudioClip;
class AudioSource;
class Component;
}  // namespace duskar

/// Sounds and delays in one call.
namespace duskar::Varnis::Utils::UtilsClass {

/// Keeps the source playing while `isActive`, and stops it otherwise.
void PlaySound(AudioSource& source, bool isActive);
/// The same, with the clip to start if the source is silent.
void PlaySound(AudioSource& source, const AudioClip* clip, bool isActive);

/// Calls `action` after `delay` seconds from a routine of `host`, and so never once that is inactive or gone.
RoutineHandle DelayedAction(Component& host, float delay, std::function<void()> action, bool realtime = false);

}  // namespace duskar::Varnis::Utils::UtilsClass
