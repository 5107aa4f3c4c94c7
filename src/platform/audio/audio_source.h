#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace duskar {

class Voice;

/// Plays one clip at a time, in real time whatever the time scale, and stops when it is disabled.
///
/// What it reports follows the engine's clock and never the device, so a run is the same with or without sound.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// May be null.
    const AudioClip* Clip() const { return _clip; }
    /// Another clip stops what is playing.
    void SetClip(const AudioClip* clip);

    /// 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The speed of playback: 2 is an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    MixerChannel Output() const { return _output; }
    void SetOutput(MixerChannel output);

    /// Starts the clip from its beginning. Does nothing without a clip, or while the source is disabled.
    void Play();
    void Stop();
    /// `Resume` affects only a source that `Pause` caught playing.
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is stopped or over.
    float PlaybackTime() const;

private:
    enum class State { Stopped, Playing, Paused };

    /// Seconds of clip played since the beginning, not wrapped.
    double Played() const;
    bool IsOver() const;
    /// Brings `_played` up to now, ahead of a change to how it advances.
    void CatchUp();
    void UpdateVoice() const;

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    MixerChannel _output = MixerChannel::Sfx;

    State _state = State::Stopped;
    double _played = 0;
    double _playedAt = 0;  ///< The real time at which `_played` was true.
    std::weak_ptr<Voice> _voice;
};

}  // namespace duskar
