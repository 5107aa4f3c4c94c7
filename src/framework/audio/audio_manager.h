#pragma once

#include <optional>
#include <vector>

#include "framework/audio/action_type.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace duskar {

class AudioClip;
class AudioSource;
class Template;

/// The volume channels.
enum class AudioType { Music, Sfx, Master };

struct SoundOptions {
    /// Varies the pitch a little at random, so that a sound which repeats does not tire.
    bool withPitch = true;
    /// An exact pitch, whatever `withPitch` says.
    std::optional<float> pitch{};
    float volume = 0.75f;
    /// Plays until it is stopped.
    bool looping = false;
    /// The effects channel, or else the music channel.
    bool isSfx = true;
    /// Frees the source when the clip is over. Otherwise it stays taken until the clip is stopped.
    bool removeClip = true;
};

/// The sound service, which outlives its scene. It plays each sound on a free source of a set that grows as needed,
/// and keeps the player's volumes.
class AudioManager : public Component {
public:
    using Clips = std::vector<const AudioClip*>;

    /// The bank of one action.
    struct AudioActions {
        ActionType actionType{};
        Clips audioClips;

        static void Describe(Fields<AudioActions>& fields);

        /// Both log an error and give null where there is no such clip.
        const AudioClip* GetRandomAudio() const;
        const AudioClip* GetAudioByIndex(int index) const;
    };

    /// The settings that hold the volumes.
    static constexpr const char* MASTER_MIXER = "MasterMixer";
    static constexpr const char* MUSIC_MIXER = "MusicMixer";
    static constexpr const char* SFX_MIXER = "SfxMixer";

    static inline Ref<AudioManager> Instance;

    static void Describe(Fields<AudioManager>& fields);

    void OnCreate() override;

    // An action stands for a random clip of its bank. A null clip and an empty list do nothing.

    static void PlaySound(ActionType actionType, const SoundOptions& options = {});
    static void PlaySound(ActionType actionType, int index, const SoundOptions& options);
    static void PlaySound(const AudioClip* audioClip, const SoundOptions& options = {});
    static void PlaySound(const Clips& audioClips, const SoundOptions& options = {});

    /// Stops the first source that holds the clip.
    static void StopSound(const AudioClip* audioClip);
    static void StopSound(ActionType actionType);

    static void LoadSound(const AudioClip* audioClip);
    static void LoadSound(ActionType actionType);
    static void UnloadSound(const AudioClip* audioClip);
    static void UnloadSound(ActionType actionType);

    static const AudioClip* GetAudioClip(ActionType actionType);
    static const Clips& GetAudioClips(ActionType actionType);

    /// The first source that holds the clip, if any does.
    Ref<AudioSource> GetAudioSourceByClip(const AudioClip* audioClip) const;
    /// Pauses or resumes whatever is playing now.
    void TogglePauseAudios(bool pause);

    /// Applies and stores a volume of 0..1. It is ignored while the sounds are muted.
    static void SetAudioVolume(AudioType audioType, float volume);
    static float GetAudioVolume(AudioType audioType);

    /// Silences music and effects without touching the stored volumes.
    static void MuteSounds();
    static void UnMuteSounds();

private:
    struct Slot {
        Ref<AudioSource> source;
        /// Frees the source after its present play.
        Tween clearing;
    };

    const AudioActions& Bank(ActionType actionType);
    void Play(const AudioClip& clip, const SoundOptions& options);
    size_t FreeSlot();
    void ClearWhenOver(size_t index);

    const Template* _audioSourceSfxTemplate = nullptr;
    std::vector<AudioActions> _audioActionList;
    std::vector<Slot> _audioSourceList;
    bool _isAudioMuted = false;
};

}  // namespace duskar
