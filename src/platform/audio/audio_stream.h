#pragma once

#include <memory>

#include "platform/audio/mixer.h"
#include "platform/audio/vorbis_file.h"

namespace duskar {

class QueueVoice;

/// Plays raw samples as they are pushed, such as a video's sound. It tells nothing back, since there may be no device:
/// the caller keeps its own clock and pushes a little ahead of it.
class AudioStream {
public:
    explicit AudioStream(SampleFormat format, MixerChannel channel = MixerChannel::Master);
    /// Cuts off whatever has not been played yet.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// False in a silent run, where there is no point in decoding anything.
    bool IsAudible() const { return !_voice.expired(); }

    /// Whole frames only.
    void Push(std::span<const std::int16_t> samples);
    void SetPaused(bool paused);

private:
    std::weak_ptr<QueueVoice> _voice;
};

}  // namespace duskar
