/*
 * Derives its random values from one 64-bit state that Next advances, so the same seed and the
 * same calls give the same results.
 */
#include "platform/core/random.h"

namespace duskar {

/// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, and dividing by the largest such number lets the result reach
    // 1.
    return static_cast<float>(Next() >> (64 - FLOAT_BITS)) / ((1 << FLOAT_BITS) - 1);
}

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since -2000000000 to 2000000000 spans more than an int holds.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Area grows with the square of the radius, so without the root the points would crowd the
    // center.
    const float radius = std::sqrt(Value());
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace duskar
