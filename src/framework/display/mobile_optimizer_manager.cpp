/*
 * Averages the frame rate over a ring of recent frames and counts down while that average is low.
 * When the countdown runs out, the resolution drops once and `_hasOptimized` ends the sampling for
 * good. Pauses, ads and the warm-up are left out of the samples.
 */
#include "framework/display/mobile_optimizer_manager.h"

#include <numeric>

#include "framework/long_lived.h"
#include "framework/utils/extensions.h"
#include "platform/assets/fields.h"
#include "platform/render/screen.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

/// The first frames of a launch are slow on any device.
constexpr float WARM_UP_SECONDS = 1;
constexpr float SLOW_FPS = 56;

}  // namespace

void MobileOptimizerManager::Describe(Fields<MobileOptimizerManager>& fields) {
    fields.Optional("factor", &MobileOptimizerManager::_factor);
    fields.Optional("timer", &MobileOptimizerManager::_timer);
}

void MobileOptimizerManager::OnCreate() {
    if (!KeepFirstInstance(instance, this)) return;
    _secondsLeft = _timer;
    Extensions::DelayedAction(*this, WARM_UP_SECONDS, [this] { _ready = true; });
}

void MobileOptimizerManager::Update() {
    // A frame with no elapsed time is skipped too, as `TakeSample` divides by it.
    if (!_ready || _isPaused || _hasOptimized || AdsManagement::IsAdShowingNow || Time::RealDelta() <= 0) return;
    TakeSample();
    // One average above `SLOW_FPS` restores the full `_timer`, so the low stretch must be
    // unbroken.
    _secondsLeft = _averageFps <= SLOW_FPS ? _secondsLeft - Time::RealDelta() : _timer;
    if (_secondsLeft <= 0) DropResolution();
}

void MobileOptimizerManager::TakeSample() {
    _currentFps = 1 / Time::RealDelta();
    _fpsSamples[_indexSample] = _currentFps;
    _indexSample = (_indexSample + 1) % FPS_SAMPLES_CAPACITY;
    _fpsSamplesCount = std::min(_fpsSamplesCount + 1, FPS_SAMPLES_CAPACITY);
    // Slots that were never written hold 0.
    _averageFps = std::accumulate(_fpsSamples.begin(), _fpsSamples.end(), 0.0f) / static_cast<float>(_fpsSamplesCount);
}

void MobileOptimizerManager::DropResolution() {
    _hasOptimized = true;
    // With the default factor, 1920 x 1080 becomes 1248 x 702.
    Screen::SetResolution(Vec2Int(glm::roundEven(Vec2(Screen::Size()) * _factor)));
}

}  // namespace duskar
