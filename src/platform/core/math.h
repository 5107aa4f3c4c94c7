#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace duskar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

/// Art pixels to one world unit, which is also one tile.
constexpr int PIXELS_PER_UNIT = 32;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value a fraction `t` of the way from `a` to `b`. `t` is clamped to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline bool IsZero(Vec2 v) { return SquaredLength(v) < 1e-10f; }

/// `v` at length 1, or zero when it is too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return IsZero(v) ? Vec2(0) : v / Length(v); }

/// Degrees counter-clockwise from the positive x axis, in -180..180.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * RAD_TO_DEG; }
inline Vec2 DirectionOf(float degrees) { return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)}; }

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = DirectionOf(degrees);
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

inline float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The map that undoes this one. A map that flattens the plane has none, and gives one that sends all to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace duskar
