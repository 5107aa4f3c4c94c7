#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/core/math.h"

namespace duskar {

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// The upper end is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t _state;
};

/// The one generator of all gameplay randomness. What only happens while drawing has a generator of its own, so that
/// a run is the same drawn or not.
namespace Random {

RandomGenerator& Generator();
inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }

}  // namespace Random
}  // namespace duskar
