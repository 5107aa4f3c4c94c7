/*
 * Drives a real and a scaled clock from the frame times it is given, and deals the scaled time out
 * to physics in fixed steps. BeginFrame fills `unstepped`, and NextStep is then called until it
 * returns false, which also turns Delta back to the frame time.
 */
#include "platform/core/time.h"

#include "platform/core/app_static.h"
#include "platform/core/math.h"

namespace duskar::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double unstepped = 0;  // scaled time that physics has yet to cover
    int64_t frame = 0;
    bool inStep = false;
};

AppStatic<Clock> clock;

}  // namespace

float Delta() { return clock->inStep ? FIXED_STEP : clock->delta; }
float RealDelta() { return clock->realDelta; }
double Now() { return clock->now; }
double RealNow() { return clock->realNow; }
int64_t Frame() { return clock->frame; }
float Scale() { return clock->scale; }
void SetScale(float scale) { clock->scale = std::max(scale, 0.0f); }
float StepFraction() { return Clamp01(static_cast<float>(clock->unstepped / FIXED_STEP)); }

void BeginFrame(float realSeconds) {
    ++clock->frame;
    // A stall counts as 0.1 s at most, which at scale 1 is about five physics steps.
    clock->realDelta = std::clamp(realSeconds, 0.0f, MAX_FRAME_TIME);
    clock->delta = clock->realDelta * clock->scale;
    clock->realNow += clock->realDelta;
    clock->now += clock->delta;
    clock->unstepped += clock->delta;
}

bool NextStep() {
    // With nothing left over, 0.05 s of scaled time gives two steps and leaves about 0.01, so
    // StepFraction is then about 0.5.
    clock->inStep = clock->unstepped >= FIXED_STEP;
    if (clock->inStep) clock->unstepped -= FIXED_STEP;
    return clock->inStep;
}

}  // namespace duskar::Time
