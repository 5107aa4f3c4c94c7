#pragma once

#include <cstdint>

namespace duskar {

/// The game's clocks, in seconds. Both advance only by the frame times that the engine is given.
namespace Time {

constexpr float FIXED_STEP = 0.02f;
constexpr float MAX_FRAME_TIME = 0.1f;

/// The scaled frame time; `FIXED_STEP` inside a physics step.
float Delta();
float RealDelta();
/// Scaled time since launch.
double Now();
double RealNow();
int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// How far the scaled clock stands between the last physics step and the next, 0..1.
float StepFraction();

// For the engine's loop.
void BeginFrame(float realSeconds);
/// Enters the next physics step if one is due, and leaves the last one if not.
bool NextStep();

}  // namespace Time
}  // namespace duskar
