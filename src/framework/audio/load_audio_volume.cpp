/*
 * Passes each channel's volume from the getter back to the setter, which ignores it while sounds
 * are muted.
 */
#include "framework/audio/load_audio_volume.h"

#include "framework/audio/audio_manager.h"

namespace duskar {

void LoadAudioVolume::Start() {
    for (const AudioType channel : {AudioType::Master, AudioType::Music, AudioType::Sfx}) {
        AudioManager::SetAudioVolume(channel, AudioManager::GetAudioVolume(channel));
    }
}

}  // namespace duskar
