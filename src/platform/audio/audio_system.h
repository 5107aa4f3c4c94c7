#pragma once

#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/system.h"

namespace duskar {

struct EngineOptions;

/// Opens the sound device, if there is one, and keeps it fed.
class AudioSystem : public System {
public:
    explicit AudioSystem(const EngineOptions& options);

    void EndFrame() override;
    void OnAppPause(bool paused) override;

private:
    std::unique_ptr<AudioOutput> _output;  ///< Null in a silent run.
};

}  // namespace duskar
