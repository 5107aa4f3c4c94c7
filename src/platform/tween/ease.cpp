/*
 * Bends linear progress into eased progress, working out family and variant from the enumerator's
 * position, so `Ease` must keep each family as three neighbours from `InSine` on.
 */
#include "platform/tween/ease.h"

#include "platform/core/math.h"

namespace duskar {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

float BounceOut(float t) {
    // The square of `SPAN`, so that the arcs meet at 1: the first one ends at t = 1 / 2.75 with
    // 7.5625 / 2.75 / 2.75 = 1.
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float lowest) { return STEEPNESS * (t - middle) * (t - middle) + lowest; };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f / SPAN, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f / SPAN, 0.9375f);
    return arc(2.625f / SPAN, 0.984375f);
}

/// `Ease` lists each family as in, out and in-out; the last two are made from the first.
float EasedIn(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD);
        case Ease::InBack: return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas need not hit the ends: `InExpo` at 0 would give 2^-10, about 0.001.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // `OutQuad` is 5 and `InSine` is 1, so the variant is 1 and the family 4, `InQuad`.
    const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EasedIn(family, t);
    if (variant == 1) return 1 - EasedIn(family, 1 - t);
    // `InOutQuad` at 0.75 takes `InQuad` at 0.5, which is 0.25, and gives 1 - 0.125 = 0.875.
    return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

}  // namespace duskar
