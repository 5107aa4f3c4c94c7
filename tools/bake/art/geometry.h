/*
 * Provides whole-pixel rectangles and the affine transform that carries drawing coordinates onto
 * them. Both are plain values whose methods return new ones. Transform steps chain so that each
 * new step works inside the coordinates set up by those before it, which makes their order matter.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace duskar::bake {

using Point = glm::dvec2;

/// A rectangle of pixels; `right` and `bottom` are just outside it.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return std::max(0, right - left); }
    int Height() const { return std::max(0, bottom - top); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int IndexOf(int x, int y) const { return (y - top) * Width() + x - left; }
    Area Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }

    // Areas that do not meet give a right below left or a bottom below top, which IsEmpty
    // recognises.
    Area operator&(Area o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    // An empty area adds nothing, so a union can start from a default Area without pulling in the
    // point 0, 0.
    Area operator|(Area o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool operator==(const Area&) const = default;

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

/// Takes drawing coordinates to pixels.
struct Placement {
    glm::dmat2 linear{1.0};
    Point offset{0.0};

    Point Apply(Point p) const { return linear * p + offset; }
    // The step is taken in local coordinates: under a scale of 2, moving by 3 shifts the offset by
    // 6.
    Placement Moved(Point by) const { return {linear, Apply(by)}; }
    // Multiplying on the right applies this scale to a point before the steps already present.
    Placement Scaled(Point by) const { return {linear * glm::dmat2(by.x, 0, 0, by.y), offset}; }
    Placement Rotated(double degrees) const {
        const double c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        return {linear * glm::dmat2(c, s, -s, c), offset};
    }
    Placement Inverse() const {
        // Solves p = linear * q + offset for q, so the linear part must have a non-zero
        // determinant.
        const glm::dmat2 inverse = glm::inverse(linear);
        return {inverse, -(inverse * offset)};
    }
    /// How much larger lengths become, on average.
    double Scale() const { return std::sqrt(std::abs(glm::determinant(linear))); }
};

}  // namespace duskar::bake
