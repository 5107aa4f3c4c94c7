/*
 * Registers AudioSource, so that data can name it as a component.
 */
#include "platform/assets/registry.h"
#include "platform/audio/audio_source.h"

namespace duskar {

void RegisterAudio(Registry& registry) { registry.Add<AudioSource>(); }

}  // namespace duskar
