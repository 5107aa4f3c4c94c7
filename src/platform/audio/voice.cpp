/*
 * Wraps OpenAL buffers and sources. On each Update, Feed supplies sound and says whether the voice
 * goes on, then the settings are applied and the source is started or paused. BufferVoice plays
 * one shared buffer, QueueVoice plays chunks as they are pushed, and FileVoice keeps such a queue
 * filled from a Vorbis file.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <vector>

#include <AL/al.h>
#include <AL/alext.h>

namespace duskar {
namespace {

// Two seconds are decoded ahead, which is how long a frame may take before the music stutters.
constexpr int CHUNKS_A_SECOND = 4;
constexpr std::size_t CHUNKS_AHEAD = 8;

}  // namespace

SampleBuffer::SampleBuffer(SampleFormat format, std::span<const std::int16_t> samples) {
    alGenBuffers(1, &_id);
    alBufferData(_id, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 samples.size_bytes(), format.rate);
}

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &_id); }

Voice::Voice() {
    alGenSources(1, &_source);
    // Stereo goes straight to the two speakers, and is not placed in an imagined room.
    if (IsAudible()) alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    if (IsAudible()) alDeleteSources(1, &_source);
}

bool Voice::Update() {
    if (_stopped || !Feed()) return false;
    alSourcef(_source, AL_GAIN, settings.volume * Mixer::Gain(settings.channel));
    alSourcef(_source, AL_PITCH, settings.pitch);

    const int state = SourceValue(AL_SOURCE_STATE);
    // An empty queue is not started, as it would stop at once.
    const bool waiting = (state == AL_INITIAL || state == AL_PAUSED) && SourceValue(AL_BUFFERS_QUEUED) > 0;
    if (state == AL_PLAYING && settings.paused) alSourcePause(_source);
    if (waiting && !settings.paused) alSourcePlay(_source);
    return true;
}

int Voice::SourceValue(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::Detach() {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);
}

BufferVoice::BufferVoice(std::shared_ptr<const SampleBuffer> buffer) : _buffer(std::move(buffer)) {
    alSourcei(_source, AL_BUFFER, _buffer->Id());
}

bool BufferVoice::Feed() {
    alSourcei(_source, AL_LOOPING, settings.loop);
    return SourceValue(AL_SOURCE_STATE) != AL_STOPPED;
}

void QueueVoice::Push(std::span<const std::int16_t> samples) {
    // Must come before queueing: on a source that ran dry, the new buffer would count as played
    // and be dropped.
    DropPlayed();
    const ALuint buffer = _queued.emplace_back(_format, samples).Id();
    alSourceQueueBuffers(_source, 1, &buffer);
}

bool QueueVoice::Feed() {
    DropPlayed();
    return true;
}

void QueueVoice::DropPlayed() {
    // A source that ran dry calls every buffer played, even those queued later, until it is rewound.
    const bool ranDry = SourceValue(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        // Buffers finish in the order they were queued, so the front of _queued is the one just
        // unqueued. OpenAL does not delete a buffer that is still queued.
        _queued.pop_front();
    }
    if (ranDry) alSourceRewind(_source);
}

FileVoice::FileVoice(std::unique_ptr<VorbisFile> file) : QueueVoice(file->Format()), _file(std::move(file)) {}

bool FileVoice::Feed() {
    QueueVoice::Feed();
    while (_queued.size() < CHUNKS_AHEAD) {
        // A quarter of a second: 44100 / 4 * 2 = 22050 samples in stereo. Dividing first keeps
        // whole frames.
        std::vector<std::int16_t> chunk(_format.rate / CHUNKS_A_SECOND * _format.channels);
        std::size_t count = _file->Read(chunk);
        if (count == 0 && settings.loop) {
            _file->Rewind();
            count = _file->Read(chunk);
        }
        // Reached at the end without a loop, or when even a rewound file gives nothing, which
        // would otherwise spin forever.
        if (count == 0) break;
        Push(std::span(chunk).first(count));
    }
    // Past the end of the file the voice goes on until the queue has drained.
    return !_queued.empty();
}

}  // namespace duskar
