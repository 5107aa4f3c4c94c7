#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace duskar {

/// A fixed set of grid cells. Cell (x, y) is the unit square whose lower left corner is (x, y).
class CellSet {
public:
    CellSet() = default;
    explicit CellSet(std::span<const Vec2Int> cells);

    bool Empty() const { return _filled.empty(); }
    /// The lower left corner of the cells' bounds.
    Vec2Int Min() const { return _min; }
    /// The upper right corner of the cells' bounds, which is one past the last cell.
    Vec2Int Max() const { return _max; }

    bool Contains(Vec2Int cell) const {
        return cell.x >= _min.x && cell.y >= _min.y && cell.x < _max.x && cell.y < _max.y && _filled[IndexOf(cell)];
    }

    /// Few rectangles that cover exactly the cells and do not overlap.
    std::vector<Rect> Rectangles() const;

    /// The corners of each closed border. The cells lie to the left of the way it runs.
    std::vector<std::vector<Vec2Int>> Outlines() const;

private:
    size_t IndexOf(Vec2Int cell) const { return size_t(cell.y - _min.y) * (_max.x - _min.x) + (cell.x - _min.x); }

    Vec2Int _min{0};
    Vec2Int _max{0};
    std::vector<uint8_t> _filled;
};

/// The cell that a point lies in.
inline Vec2Int CellAt(Vec2 point) { return Vec2Int(glm::floor(point)); }

}  // namespace duskar
