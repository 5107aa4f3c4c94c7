#pragma once

#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"

namespace duskar {

/// A set of sounds, each known by the name of its clip.
class ScriptableSoundFont : public Record {
public:
    struct GameSound {
        const AudioClip* audioClip = nullptr;
        /// The most that the pitch strays from 1.
        float pitchRange = 0.1f;
        float volume = 1;
        /// How many plays can overlap.
        int necessarySources = 1;

        static void Describe(Fields<GameSound>& fields);
    };

    std::vector<GameSound> gameSounds;

    static void Describe(Fields<ScriptableSoundFont>& fields);
};

/// One sound and the sources that take turns to play it.
class SoundPlace {
public:
    SoundPlace(const ScriptableSoundFont::GameSound& sound, Object& parent, MixerChannel output);

    std::string Name() const { return _sound.audioClip->Name(); }
    void Play(bool looped = false);

private:
    ScriptableSoundFont::GameSound _sound;
    std::vector<Ref<AudioSource>> _sources;
    int _currentIndex = 0;
};

/// Plays the sounds of a font by name, apart from the `AudioManager`. It outlives its scene.
class PlayerSoundBank : public Component {
public:
    static inline Ref<PlayerSoundBank> instance;

    static void Describe(Fields<PlayerSoundBank>& fields);

    void OnCreate() override;

    void PlaySFX(const std::string& name);

private:
    MixerChannel _sfxMixer = MixerChannel::Sfx;
    ScriptableSoundFont* _soundFont = nullptr;
    std::vector<SoundPlace> _soundPlaces;
};

}  // namespace duskar
