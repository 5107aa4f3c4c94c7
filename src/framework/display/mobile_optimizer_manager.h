#pragma once

#include <array>

#include "platform/scene/component.h"

namespace duskar {

/// Watches the frame rate and, once in a launch, lowers the resolution that the game is drawn at if the device cannot
/// keep up. It outlives its scene.
class MobileOptimizerManager : public Component {
public:
    static inline Ref<MobileOptimizerManager> instance;

    static void Describe(Fields<MobileOptimizerManager>& fields);

    void OnCreate() override;
    void Update() override;
    void OnAppPause(bool paused) override { _isPaused = paused; }
    void OnAppFocus(bool focused) override { _isPaused = !focused; }

    bool IsOptimized() const { return _hasOptimized; }
    float CurrentFPS() const { return _currentFps; }
    float AverageFPS() const { return _averageFps; }

private:
    static constexpr int FPS_SAMPLES_CAPACITY = 180;

    void TakeSample();
    void DropResolution();

    /// What the drop multiplies the resolution by.
    float _factor = 0.65f;
    /// How many seconds the average must stay low.
    float _timer = 2;

    float _secondsLeft = 0;
    bool _ready = false;
    bool _isPaused = false;
    bool _hasOptimized = false;

    std::array<float, FPS_SAMPLES_CAPACITY> _fpsSamples{};
    int _indexSample = 0;
    int _fpsSamplesCount = 0;
    float _currentFps = 0;
    float _averageFps = 0;
};

}  // namespace duskar
