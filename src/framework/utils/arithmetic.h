#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/scene/layer.h"

/// Stat arithmetic and a little geometry. Percentages run from 0 to 100.
namespace duskar::UtilsClass {

inline float IncreaseAdditional(float currentValue, float additional, bool increase) {
    return increase ? currentValue + additional : currentValue - additional;
}

inline float IncreaseMultiplier(float currentValue, float multiplier, bool increase) {
    return increase ? currentValue * multiplier : currentValue / multiplier;
}

/// Applies an edit to a stat, or takes it back.
inline float ModifyStatWithBehaviour(float currentValue, float editValue, bool isMultiplier, bool isIncrease) {
    return isMultiplier ? IncreaseMultiplier(currentValue, editValue, isIncrease)
                        : IncreaseAdditional(currentValue, editValue, isIncrease);
}

inline float GetPercentage(float value, float percentage) { return percentage / 100 * value; }
inline float IncreaseByPercentage(float value, float percentage) { return value + GetPercentage(value, percentage); }
inline float DecreaseByPercentage(float value, float percentage) { return value - GetPercentage(value, percentage); }

/// Counter-clockwise in the x-y plane. The result's z is always 1.
inline Vec3 RotatePoint(Vec3 pointToRotate, Vec3 centerPoint, float angleInDegrees) {
    return {Vec2(centerPoint) + Rotated(Vec2(pointToRotate - centerPoint), angleInDegrees), 1};
}

/// The nearest of `points` evenly spaced values from `min` to `max`; halfway between two, the one of even index.
inline float SnapToPoints(float value, float min, float max, int points) {
    if (points < 2 || max == min) return min;
    const float step = (max - min) / static_cast<float>(points - 1);
    const float index = std::clamp(std::nearbyint((value - min) / step), 0.0f, static_cast<float>(points - 1));
    return min + index * step;
}

inline bool InLayersMask(LayerMask mask, Layer layer) { return mask.Contains(layer); }

}  // namespace duskar::UtilsClass
