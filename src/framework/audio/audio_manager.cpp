/*
 * Plays sounds on a pool of audio sources that grows when no source is free. A sound is picked
 * from the bank of its action or passed in as a clip, then given to a slot whose source holds no
 * clip; setting that clip back to null is what frees the slot. The static calls work through
 * `Instance`, so an audio manager must have been created before them. Volumes live in the settings
 * as plain numbers and reach the mixer as decibels, which lets muting silence the mixer and leave
 * the player's choice stored.
 */
#include "framework/audio/audio_manager.h"

#include "framework/long_lived.h"
#include "framework/utils/chance.h"
#include "framework/utils/sound.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/storage/settings.h"

namespace duskar {
namespace {

constexpr float MIN_RANDOM_PITCH = 0.85f;
constexpr float MAX_RANDOM_PITCH = 1.2f;
constexpr float FULL_VOLUME = 1;
constexpr float MAX_STORED_VOLUME = 2;

struct VolumeChannel {
    const char* setting;
    MixerChannel mixer;
};

// A value outside the enum gives an empty result, which the callers check before they touch the
// mixer or settings.
std::optional<VolumeChannel> ChannelOf(AudioType audioType) {
    switch (audioType) {
        case AudioType::Music: return VolumeChannel{AudioManager::MUSIC_MIXER, MixerChannel::Music};
        case AudioType::Sfx: return VolumeChannel{AudioManager::SFX_MIXER, MixerChannel::Sfx};
        case AudioType::Master: return VolumeChannel{AudioManager::MASTER_MIXER, MixerChannel::Master};
    }
    return {};
}

float PitchOf(const SoundOptions& options) {
    // A pitch that the caller names wins over the random one.
    if (options.pitch) return *options.pitch;
    return options.withPitch ? Random::Range(MIN_RANDOM_PITCH, MAX_RANDOM_PITCH) : 1;
}

}  // namespace

void AudioManager::AudioActions::Describe(Fields<AudioActions>& fields) {
    fields.Required("actionType", &AudioActions::actionType);
    fields.Required("audioClips", &AudioActions::audioClips);
}

// In an empty bank no index passes the check in `GetAudioByIndex`, so the result is null and an
// error is logged.
const AudioClip* AudioManager::AudioActions::GetRandomAudio() const {
    return GetAudioByIndex(Random::Range(0, static_cast<int>(audioClips.size())));
}

const AudioClip* AudioManager::AudioActions::GetAudioByIndex(int index) const {
    if (index >= 0 && index < std::ssize(audioClips)) return audioClips[index];
    Log::Error("The sound bank {} has no clip {}", EnumName(actionType), index);
    return nullptr;
}

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Required("audioSourceSfxTemplate", &AudioManager::_audioSourceSfxTemplate);
    fields.Required("audioActionList", &AudioManager::_audioActionList);
}

void AudioManager::OnCreate() { KeepFirstInstance(Instance, this); }

// An action without a bank gets an empty one, so there is always a bank to refer to. The search
// then finds it the next time.
const AudioManager::AudioActions& AudioManager::Bank(ActionType actionType) {
    const auto bank = std::ranges::find(_audioActionList, actionType, &AudioActions::actionType);
    return bank != _audioActionList.end() ? *bank : _audioActionList.emplace_back(AudioActions{actionType, {}});
}

const AudioClip* AudioManager::GetAudioClip(ActionType actionType) {
    return Instance->Bank(actionType).GetRandomAudio();
}

// The result refers to the bank's own clips and is not a copy.
const AudioManager::Clips& AudioManager::GetAudioClips(ActionType actionType) {
    return Instance->Bank(actionType).audioClips;
}

void AudioManager::PlaySound(ActionType actionType, const SoundOptions& options) {
    PlaySound(GetAudioClip(actionType), options);
}

void AudioManager::PlaySound(ActionType actionType, int index, const SoundOptions& options) {
    PlaySound(Instance->Bank(actionType).GetAudioByIndex(index), options);
}

void AudioManager::PlaySound(const AudioClip* audioClip, const SoundOptions& options) {
    // A null clip, as from an empty bank or a wrong index, plays nothing.
    if (audioClip) Instance->Play(*audioClip, options);
}

void AudioManager::PlaySound(const Clips& audioClips, const SoundOptions& options) {
    // The check comes first because a random pick needs at least one clip.
    if (!audioClips.empty()) PlaySound(UtilsClass::PickRandom(audioClips), options);
}

void AudioManager::Play(const AudioClip& clip, const SoundOptions& options) {
    // The slot is remembered by index because the list may grow, and move its slots, before the
    // callback below runs.
    const size_t index = FreeSlot();
    Slot& slot = _audioSourceList[index];
    AudioSource& source = *slot.source;
    source.SetOutput(options.isSfx ? MixerChannel::Sfx : MixerChannel::Music);
    source.SetPitch(PitchOf(options));
    source.SetVolume(options.volume);
    source.SetClip(&clip);
    source.SetLoop(options.looping);
    source.Play();

    // A slot freed by `StopSound` may still have a check pending from its previous sound, which
    // must not act on the new one.
    slot.clearing.Kill();
    // A loop has no end to wait for. Without `removeClip` the source also keeps its clip, and the
    // slot stays taken until the sound is stopped.
    if (options.removeClip && !options.looping) {
        slot.clearing = UtilsClass::OnFinishClip(source, [this, index] { ClearWhenOver(index); });
    }
}

// A slot is free when its source has no clip, not when it is silent, so a paused sound keeps its
// place.
size_t AudioManager::FreeSlot() {
    for (size_t i = 0; i < _audioSourceList.size(); ++i) {
        if (!_audioSourceList[i].source->Clip()) return i;
    }
    const Ref<Object> copy = _audioSourceSfxTemplate->Instantiate({.parent = &GetObject()});
    _audioSourceList.push_back({copy->GetComponent<AudioSource>(), {}});
    return _audioSourceList.size() - 1;
}

/// A low pitch or a pause makes a play last longer than its clip.
void AudioManager::ClearWhenOver(size_t index) {
    Slot& slot = _audioSourceList[index];
    AudioSource& source = *slot.source;
    const float played = source.PlaybackTime();
    // A playback time of 0 is taken to mean that the play is over, and the slot is freed.
    if (played == 0) return source.SetClip(nullptr);

    // Clip time is turned into waiting time by the pitch: a 3 second clip that has played 1 second
    // at pitch 0.8 needs another 2 / 0.8 = 2.5 seconds.
    const float secondsLeft = (source.Clip()->Length() - played) / source.Pitch();
    // The check sets itself again until the play is over, so a sound held up by a pause keeps its
    // clip.
    slot.clearing = Tweens::DelayedCall(source, secondsLeft, [this, index] { ClearWhenOver(index); }).SetRealTime();
}

// Stops one source, the first in the list that holds the clip; other plays of the same clip go on.
void AudioManager::StopSound(const AudioClip* audioClip) {
    const Ref<AudioSource> source = Instance->GetAudioSourceByClip(audioClip);
    if (!source) return;
    // Taking the clip away also returns the slot to the pool.
    source->SetClip(nullptr);
    source->SetLoop(false);
}

void AudioManager::StopSound(ActionType actionType) { StopSound(GetAudioClip(actionType)); }

void AudioManager::LoadSound(const AudioClip* audioClip) {
    if (audioClip) audioClip->Load();
}

void AudioManager::LoadSound(ActionType actionType) { LoadSound(GetAudioClip(actionType)); }

void AudioManager::UnloadSound(const AudioClip* audioClip) {
    if (audioClip) audioClip->Unload();
}

void AudioManager::UnloadSound(ActionType actionType) { UnloadSound(GetAudioClip(actionType)); }

Ref<AudioSource> AudioManager::GetAudioSourceByClip(const AudioClip* audioClip) const {
    // Free slots hold a null clip, so a null search would otherwise match one of them.
    if (!audioClip) return {};
    for (const Slot& slot : _audioSourceList) {
        if (slot.source->Clip() == audioClip) return slot.source;
    }
    return {};
}

void AudioManager::TogglePauseAudios(bool pause) {
    for (const Slot& slot : _audioSourceList) pause ? slot.source->Pause() : slot.source->Resume();
}

void AudioManager::SetAudioVolume(AudioType audioType, float volume) {
    const std::optional<VolumeChannel> channel = ChannelOf(audioType);
    // While muted, a new volume is dropped and not stored, since setting the mixer would end the
    // silence.
    if (Instance->_isAudioMuted || !channel) return;
    Mixer::SetDecibels(channel->mixer, UtilsClass::ToAudioVolume(volume));
    // The plain volume is stored, not the decibels, so that `GetAudioVolume` returns what was set.
    Settings::SetFloat(channel->setting, volume);
}

float AudioManager::GetAudioVolume(AudioType audioType) {
    const std::optional<VolumeChannel> channel = ChannelOf(audioType);
    if (!channel) return FULL_VOLUME;
    // A volume never set reads as full. A stored 3 also comes back as 1, while a stored 2 is kept.
    const float stored = Settings::GetFloat(channel->setting, FULL_VOLUME);
    // A stored volume that no slider can give is not the player's.
    return stored > MAX_STORED_VOLUME ? FULL_VOLUME : stored;
}

// Silences the music and effects channels in the mixer only. The master channel and the stored
// volumes are left alone.
void AudioManager::MuteSounds() {
    Mixer::SetDecibels(MixerChannel::Music, Mixer::SILENT_DECIBELS);
    Mixer::SetDecibels(MixerChannel::Sfx, Mixer::SILENT_DECIBELS);
    Instance->_isAudioMuted = true;
}

void AudioManager::UnMuteSounds() {
    Instance->_isAudioMuted = false;
    // Muting overwrote the mixer's levels, so they are worked out again from the stored volumes.
    Mixer::SetDecibels(MixerChannel::Music, UtilsClass::ToAudioVolume(GetAudioVolume(AudioType::Music)));
    Mixer::SetDecibels(MixerChannel::Sfx, UtilsClass::ToAudioVolume(GetAudioVolume(AudioType::Sfx)));
}

}  // namespace duskar
