/*
 * Owns the sound device, the decoded clips and the voices in play, and mixes into memory when the
 * device is a loopback one. Playing returns weak pointers, so a voice lives until Update finds it
 * over and drops it from _voices. Members are destroyed in reverse order, which frees voices and
 * buffers while _device still has its context.
 */
#include "platform/audio/audio_output.h"

#include <stdexcept>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/audio_clip.h"

namespace duskar {
namespace {

AudioOutput* current = nullptr;

}  // namespace

struct AudioOutput::Device {
    /// Takes over `handle`. Null when that is null or unusable.
    static std::unique_ptr<Device> Open(ALCdevice* handle, std::vector<ALCint> attributes, bool isLoopback) {
        if (!handle) return nullptr;
        // The game's sound is flat, so headphones must not get a simulated room.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        // Device owns the handle from here on, so the failure return below closes it.
        std::unique_ptr<Device> device(new Device{handle, alcCreateContext(handle, attributes.data()), isLoopback});
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        return device;
    }

    ~Device() {
        // A context must not be current when it is destroyed, nor still exist when its device is
        // closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    ALCdevice* handle;
    ALCcontext* context;
    bool isLoopback;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    auto device = Device::Open(alcOpenDevice(nullptr), {}, false);
    return std::unique_ptr<AudioOutput>(device ? new AudioOutput(std::move(device)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    auto device = Device::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE},
        true);
    if (!device) throw std::runtime_error("Cannot open a loopback sound device");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput* AudioOutput::Current() { return current; }

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) { current = this; }

AudioOutput::~AudioOutput() { current = nullptr; }

template <class V>
std::weak_ptr<V> AudioOutput::Add(std::shared_ptr<V> voice) {
    // An inaudible voice is not kept, so it dies at once and the caller's pointer is already
    // expired.
    if (voice->IsAudible()) _voices.push_back(voice);
    return voice;
}

std::weak_ptr<Voice> AudioOutput::Play(const AudioClip& clip) {
    if (clip.IsStreamed()) {
        return Add(std::make_shared<FileVoice>(std::make_unique<VorbisFile>(clip.File())));
    }
    Load(clip);
    return Add(std::make_shared<BufferVoice>(_decodedClips.at(&clip)));
}

std::weak_ptr<QueueVoice> AudioOutput::PlayQueue(SampleFormat format) {
    return Add(std::make_shared<QueueVoice>(format));
}

void AudioOutput::Load(const AudioClip& clip) {
    if (clip.IsStreamed() || _decodedClips.contains(&clip)) return;
    VorbisFile file(clip.File());
    std::vector<std::int16_t> samples(file.Frames() * file.Format().channels);
    samples.resize(file.Read(samples));
    _decodedClips[&clip] = std::make_shared<SampleBuffer>(file.Format(), samples);
}

// Voices that play the clip hold their own share of its buffer.
void AudioOutput::Unload(const AudioClip& clip) { _decodedClips.erase(&clip); }

void AudioOutput::SetSuspended(bool suspended) {
    _suspended = suspended;
    // A loopback device is held back in MixIntoMemory instead.
    if (_device->isLoopback) return;
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->handle);
}

void AudioOutput::Update(double realSeconds) {
    std::erase_if(_voices, [](const auto& voice) { return !voice->Update(); });
    if (_device->isLoopback) MixIntoMemory(realSeconds);
}

void AudioOutput::MixIntoMemory(double seconds) {
    // The fraction of a frame is carried over, so that rounding does not add up: 0.0101 s is 484.8
    // frames, of which 484 are mixed now and 0.8 joins the next call.
    _unmixedFrames += seconds * LOOPBACK_RATE;
    const int frames = static_cast<int>(_unmixedFrames);
    _unmixedFrames -= frames;

    const std::size_t start = _mix.size();
    _mix.resize(start + 2 * frames);
    // resize has filled the new part with zeros, so suspended time still takes its length in the
    // mix, as silence.
    if (frames > 0 && !_suspended) alcRenderSamplesSOFT(_device->handle, &_mix[start], frames);
}

std::vector<float> AudioOutput::TakeMix() { return std::exchange(_mix, {}); }

}  // namespace duskar
