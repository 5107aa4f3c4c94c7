#pragma once

#include "platform/core/math.h"

namespace duskar {

class DataNode;
struct LoadContext;

/// Indices into a `Vec2`, for code that treats both directions alike.
constexpr int X_AXIS = 0;
constexpr int Y_AXIS = 1;

/// UI units to one art pixel. At 1920x1080 the kit is then as chunky as the world behind it.
constexpr float UI_UNITS_PER_PIXEL = 3;

/// Room kept free inside a rectangle. In data: one number, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Where content sits in a rectangle, from (0, 0) at the bottom left to (1, 1). In data: `center`, `left`, `right`,
/// `top`, `bottom`, `top-left`, `top-right`, `bottom-left` or `bottom-right`.
struct Alignment {
    Vec2 point{0.5f};
};

/// The part of its parent that a rectangle hangs on, in fractions of the parent. In data: any `Alignment`, which is a
/// point; `stretch`; a band across the parent, `stretch-top`, `stretch-middle` or `stretch-bottom`; a band down it,
/// `stretch-left`, `stretch-center` or `stretch-right`; or `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min{0};
    Vec2 max{1};

    bool operator==(const Anchors&) const = default;
};

void Decode(const DataNode& node, Margins& out, const LoadContext& context);
void Decode(const DataNode& node, Alignment& out, const LoadContext& context);
void Decode(const DataNode& node, Anchors& out, const LoadContext& context);

}  // namespace duskar
