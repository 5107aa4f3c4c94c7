#include "platform/physics/cell_set.h"

#include <array>

namespace duskar {
namespace {

// A cell's sides, counter-clockwise from the bottom: the way each runs, and the corner at which it ends.
const std::array<Vec2Int, 4> SIDE_HEADINGS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
const std::array<Vec2Int, 4> SIDE_ENDS{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};

int LeftOf(int side) { return (side + 1) % 4; }
int RightOf(int side) { return (side + 3) % 4; }
Vec2Int Outward(int side) { return SIDE_HEADINGS[RightOf(side)]; }

}  // namespace

CellSet::CellSet(std::span<const Vec2Int> cells) {
    if (cells.empty()) return;
    _min = _max = cells.front();
    for (Vec2Int cell : cells) {
        _min = glm::min(_min, cell);
        _max = glm::max(_max, cell + 1);
    }
    _filled.resize(size_t(_max.x - _min.x) * (_max.y - _min.y));
    for (Vec2Int cell : cells) _filled[IndexOf(cell)] = 1;
}

std::vector<Rect> CellSet::Rectangles() const {
    CellSet left = *this;
    const auto holdsRow = [&](int y, int fromX, int toX) {
        for (int x = fromX; x < toX; ++x) {
            if (!left.Contains({x, y})) return false;
        }
        return true;
    };

    std::vector<Rect> rectangles;
    for (int y = _min.y; y < _max.y; ++y) {
        for (int x = _min.x; x < _max.x; ++x) {
            if (!left.Contains({x, y})) continue;
            Vec2Int end(x + 1, y);
            while (left.Contains(end)) ++end.x;
            for (; holdsRow(end.y, x, end.x); ++end.y) std::fill_n(&left._filled[IndexOf({x, end.y})], end.x - x, 0);
            rectangles.push_back({Vec2(x, y), Vec2(end)});
        }
    }
    return rectangles;
}

std::vector<std::vector<Vec2Int>> CellSet::Outlines() const {
    // Every border has a bottom side somewhere, so those are the only starts to try and to remember.
    std::vector<uint8_t> bottomTraced(_filled.size());
    const auto trace = [&](Vec2Int start) {
        std::vector<Vec2Int> corners;
        Vec2Int cell = start;
        int side = 0;
        do {
            if (side == 0) bottomTraced[IndexOf(cell)] = 1;
            const Vec2Int ahead = cell + SIDE_HEADINGS[side];
            if (!Contains(ahead)) {
                corners.push_back(cell + SIDE_ENDS[side]);
                side = LeftOf(side);
            } else if (Contains(ahead + Outward(side))) {
                corners.push_back(cell + SIDE_ENDS[side]);
                cell = ahead + Outward(side);
                side = RightOf(side);
            } else {
                cell = ahead;
            }
        } while (cell != start || side != 0);
        return corners;
    };

    std::vector<std::vector<Vec2Int>> outlines;
    for (int y = _min.y; y < _max.y; ++y) {
        for (int x = _min.x; x < _max.x; ++x) {
            const Vec2Int cell(x, y);
            if (Contains(cell) && !Contains({x, y - 1}) && !bottomTraced[IndexOf(cell)])
                outlines.push_back(trace(cell));
        }
    }
    return outlines;
}

}  // namespace duskar
