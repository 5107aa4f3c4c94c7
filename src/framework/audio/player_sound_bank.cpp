/*
 * Builds a group of audio sources for each sound of a font and plays a sound on request by its
 * clip's name. `OnCreate` fills the list of places, and `PlaySFX` then searches it and hands the
 * play to the place found. Each place keeps its own copy of the sound's settings and its own
 * position among its sources.
 */
#include "framework/audio/player_sound_bank.h"

#include "framework/long_lived.h"
#include "framework/utils/lists.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace duskar {

void ScriptableSoundFont::GameSound::Describe(Fields<GameSound>& fields) {
    fields.Required("audioClip", &GameSound::audioClip);
    fields.Optional("pitchRange", &GameSound::pitchRange);
    fields.Optional("volume", &GameSound::volume);
    fields.Optional("necessarySources", &GameSound::necessarySources);
}

void ScriptableSoundFont::Describe(Fields<ScriptableSoundFont>& fields) {
    fields.Required("gameSounds", &ScriptableSoundFont::gameSounds);
}

SoundPlace::SoundPlace(const ScriptableSoundFont::GameSound& sound, Object& parent, MixerChannel output)
    : _sound(sound) {
    for (int i = 0; i < sound.necessarySources; ++i) {
        const Ref<Object> holder = Object::Create(fmt::format("{}_AudioSource_{}", Name(), i), &parent);
        AudioSource& source = *_sources.emplace_back(holder->AddComponent<AudioSource>());
        source.SetVolume(sound.volume);
        source.SetClip(sound.audioClip);
        source.SetOutput(output);
    }
}

void SoundPlace::Play(bool looped) {
    AudioSource& source = *_sources[_currentIndex];
    // A range of 0.1 gives a pitch between 0.9 and 1.1, drawn afresh for each play.
    source.SetPitch(1 + Random::Range(-_sound.pitchRange, _sound.pitchRange));
    source.SetLoop(looped);
    source.Play();
    _currentIndex = UtilsClass::NextIndex(_sources, _currentIndex);
}

void PlayerSoundBank::Describe(Fields<PlayerSoundBank>& fields) {
    fields.Optional("sfxMixer", &PlayerSoundBank::_sfxMixer);
    fields.Required("soundFont", &PlayerSoundBank::_soundFont);
    fields.Action("PlaySFX", &PlayerSoundBank::PlaySFX);
}

void PlayerSoundBank::OnCreate() {
    // An instance that is not kept stops here, before it creates any sources.
    if (!KeepFirstInstance(instance, this)) return;
    for (ScriptableSoundFont::GameSound& sound : _soundFont->gameSounds) {
        // `Play` indexes the sources without a check, so each place needs at least one. The raised
        // count is written to the font itself, before the place copies the sound.
        sound.necessarySources = std::max(sound.necessarySources, 1);
        _soundPlaces.emplace_back(sound, GetObject(), _sfxMixer);
    }
}

void PlayerSoundBank::PlaySFX(const std::string& name) {
    // Where two sounds share a clip name, the first in the font's order is played.
    const auto place = std::ranges::find(_soundPlaces, name, &SoundPlace::Name);
    if (place == _soundPlaces.end()) return Log::Info("Sound not found: {}", name);
    place->Play();
}

}  // namespace duskar
