/*
 * Opens the output that the options ask for, updates it at the end of each frame and suspends it
 * with the application; without an output, those calls do nothing.
 */
#include "platform/audio/audio_system.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/engine.h"

namespace duskar {

AudioSystem::AudioSystem(const EngineOptions& options) {
    // Levels are global and would otherwise carry over from an earlier AudioSystem.
    Mixer::Reset();
    if (options.audio == AudioMode::Loopback) _output = AudioOutput::OpenLoopback();
    if (options.audio == AudioMode::Device) {
        _output = AudioOutput::OpenSpeakers();
        if (!_output) Log::Warning("There is no sound device, so the game will be silent");
    }
}

void AudioSystem::EndFrame() {
    if (_output) _output->Update(Time::RealDelta());
}

void AudioSystem::OnAppPause(bool paused) {
    if (_output) _output->SetSuspended(paused);
}

}  // namespace duskar
