/*
 * Passes samples and settings to a queue voice owned by AudioOutput; each call locks _voice anew
 * and does nothing when there is no device or the voice is gone.
 */
#include "platform/audio/audio_stream.h"

#include "platform/audio/audio_output.h"

namespace duskar {

AudioStream::AudioStream(SampleFormat format, MixerChannel channel) {
    if (AudioOutput* output = AudioOutput::Current()) _voice = output->PlayQueue(format);
    if (const auto voice = _voice.lock()) voice->settings.channel = channel;
}

AudioStream::~AudioStream() {
    if (const auto voice = _voice.lock()) voice->Stop();
}

void AudioStream::Push(std::span<const std::int16_t> samples) {
    // An empty push would queue a buffer without samples.
    if (const auto voice = _voice.lock(); voice && !samples.empty()) voice->Push(samples);
}

void AudioStream::SetPaused(bool paused) {
    if (const auto voice = _voice.lock()) voice->settings.paused = paused;
}

}  // namespace duskar
