#pragma once

#include <deque>
#include <memory>

#include "platform/audio/mixer.h"
#include "platform/audio/vorbis_file.h"

namespace duskar {

/// Samples handed over to the sound library.
class SampleBuffer {
public:
    SampleBuffer(SampleFormat format, std::span<const std::int16_t> samples);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
};

struct VoiceSettings {
    MixerChannel channel = MixerChannel::Sfx;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// One sound on its way to the speakers. `AudioOutput` owns it; whoever started it only changes its `settings`.
class Voice {
public:
    virtual ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// False when the device could not take one more sound.
    bool IsAudible() const { return _source != 0; }

    /// The voice is dropped at the next update.
    void Stop() { _stopped = true; }

    /// Applies the settings and the mixer, and keeps the device fed. Returns false once there is nothing more to play.
    bool Update();

    VoiceSettings settings;

protected:
    Voice();

    /// Gives the device what it needs next. Returns false when all has been played.
    virtual bool Feed() = 0;

    int SourceValue(int property) const;
    /// Lets go of the buffers, which cannot be deleted while they are in use.
    void Detach();

    unsigned _source = 0;

private:
    bool _stopped = false;
};

/// Plays a sound that is decoded as a whole.
class BufferVoice : public Voice {
public:
    explicit BufferVoice(std::shared_ptr<const SampleBuffer> buffer);
    ~BufferVoice() override { Detach(); }

private:
    bool Feed() override;

    std::shared_ptr<const SampleBuffer> _buffer;
};

/// Plays samples in the order in which they are pushed, and waits for more when it runs out.
class QueueVoice : public Voice {
public:
    explicit QueueVoice(SampleFormat format) : _format(format) {}
    ~QueueVoice() override { Detach(); }

    void Push(std::span<const std::int16_t> samples);

protected:
    bool Feed() override;

    SampleFormat _format;
    std::deque<SampleBuffer> _queued;

private:
    void DropPlayed();
};

/// Decodes a file a little ahead of what is heard.
class FileVoice : public QueueVoice {
public:
    explicit FileVoice(std::unique_ptr<VorbisFile> file);

private:
    bool Feed() override;

    std::unique_ptr<VorbisFile> _file;
};

}  // namespace duskar
