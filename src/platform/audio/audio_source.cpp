/*
 * Plays a clip by its own clock: Played() derives the position from _played, _playedAt and the
 * real time, and the voice on the device merely follows. Changes to pitch, loop or pause call
 * CatchUp first, then alter the state, then pass it on through UpdateVoice. The voice may be
 * missing or gone without changing what is reported.
 */
#include "platform/audio/audio_source.h"

#include "platform/assets/fields.h"
#include "platform/audio/audio_output.h"

namespace duskar {
namespace {

constexpr float MIN_PITCH = 0.05f;
constexpr float MAX_PITCH = 4;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("clip", &AudioSource::_clip);
    fields.Optional("volume", &AudioSource::SetVolume);
    fields.Optional("pitch", &AudioSource::SetPitch);
    fields.Optional("loop", &AudioSource::SetLoop);
    fields.Optional("output", &AudioSource::_output);
    fields.Optional("playOnEnable", &AudioSource::_playOnEnable);
    fields.Action("Play", &AudioSource::Play);
    fields.Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip != _clip) Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    // Played() applies the current pitch to all time since _playedAt. Without this, 2 seconds
    // played at pitch 1 would count as 4 once the pitch became 2.
    CatchUp();
    _pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    CatchUp();
    _loop = loop;
    UpdateVoice();
}

void AudioSource::SetOutput(MixerChannel output) {
    _output = output;
    UpdateVoice();
}

void AudioSource::Play() {
    Stop();
    // Not `IsActiveAndEnabled`: another component's `OnCreate` may play a source that has not had its `OnEnable` yet.
    if (!_clip || !IsEnabled() || !GetObject().IsActive() || _clip->Length() <= 0) return;
    _state = State::Playing;
    _playedAt = Time::RealNow();
    if (AudioOutput* output = AudioOutput::Current()) _voice = output->Play(*_clip);
    UpdateVoice();
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, {}).lock()) voice->Stop();
    _state = State::Stopped;
    _played = 0;
}

void AudioSource::Pause() {
    CatchUp();
    if (_state == State::Playing) _state = State::Paused;
    UpdateVoice();
}

void AudioSource::Resume() {
    // While paused this only moves _playedAt to now, so the pause is not counted as playing.
    CatchUp();
    if (_state == State::Paused) _state = State::Playing;
    UpdateVoice();
}

bool AudioSource::IsPlaying() const { return _state == State::Playing && !IsOver(); }

float AudioSource::PlaybackTime() const { return IsOver() ? 0 : std::fmod(Played(), _clip->Length()); }

double AudioSource::Played() const {
    return _played + (_state == State::Playing ? (Time::RealNow() - _playedAt) * _pitch : 0);
}

// Play leaves Stopped only with a clip longer than 0, so testing for Stopped first keeps a null
// _clip from being read.
bool AudioSource::IsOver() const { return _state == State::Stopped || (!_loop && Played() >= _clip->Length()); }

void AudioSource::CatchUp() {
    if (IsOver()) return Stop();
    // Drops finished rounds: 7.5 seconds of a looping 3-second clip become 1.5, so turning the
    // loop off lets the current round finish.
    _played = std::fmod(Played(), _clip->Length());
    _playedAt = Time::RealNow();
}

void AudioSource::UpdateVoice() const {
    if (const auto voice = _voice.lock()) voice->settings = {_output, _volume, _pitch, _loop, _state == State::Paused};
}

}  // namespace duskar
