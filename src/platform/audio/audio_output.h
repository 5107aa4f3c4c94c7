#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/voice.h"

namespace duskar {

class AudioClip;

/// An open sound device and the voices playing on it. There is at most one at a time.
class AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 48000;

    /// The default sound device; null when there is none.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// A device that mixes into memory. Throws when the sound library has none.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    /// Null in a silent run.
    static AudioOutput* Current();

    ~AudioOutput();

    /// The result is empty once the sound is over, and from the start when the device cannot take another.
    std::weak_ptr<Voice> Play(const AudioClip& clip);
    std::weak_ptr<QueueVoice> PlayQueue(SampleFormat format);

    void Load(const AudioClip& clip);
    void Unload(const AudioClip& clip);

    /// Silences and holds everything, while the application is in the background.
    void SetSuspended(bool suspended);

    /// Once a frame. A loopback device mixes that much time.
    void Update(double realSeconds);

    /// What a loopback device has mixed since the last call: left and right samples in turn, in -1..1.
    std::vector<float> TakeMix();

private:
    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);

    template <class V>
    std::weak_ptr<V> Add(std::shared_ptr<V> voice);
    void MixIntoMemory(double seconds);

    std::unique_ptr<Device> _device;
    std::map<const AudioClip*, std::shared_ptr<const SampleBuffer>> _decodedClips;
    std::vector<std::shared_ptr<Voice>> _voices;
    bool _suspended = false;
    std::vector<float> _mix;
    double _unmixedFrames = 0;
};

}  // namespace duskar
