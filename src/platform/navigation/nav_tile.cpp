#include "platform/navigation/nav_tile.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <fmt/format.h>

namespace duskar {
namespace {

constexpr int CELL_COUNT = NavTile::CELLS * NavTile::CELLS;
/// In cells. Below one, so that no corner of an obstacle is cut.
constexpr float MAX_OUTLINE_ERROR = 0.5f;
constexpr unsigned short WALKABLE_FLAG = 1;
/// In the order of the bits of a cell's connections. The four bits above those say which lead out of the tile.
const std::array<Vec2Int, 4> NEIGHBOURS{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
constexpr int PORTAL_SHIFT = 4;

/// Clears every cell of a line that is within `margin` of a clear one.
void ErodeLine(uint8_t* cells, int count, int stride, int margin) {
    for (int step : {stride, -stride}) {
        uint8_t* cell = step > 0 ? cells : cells + ptrdiff_t(count - 1) * stride;
        int run = margin;
        for (int i = 0; i < count; ++i) {
            uint8_t& walkable = cell[ptrdiff_t(i) * step];
            run = walkable ? run + 1 : 0;
            if (run <= margin) walkable = 0;
        }
    }
}

NavTile::Data Pack(dtTileCachePolyMesh& polygons, Vec2Int index) {
    std::fill_n(polygons.flags, polygons.npolys, WALKABLE_FLAG);
    const Vec2 corner = Vec2(index) * NavTile::SIZE;
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = index.x,
        .tileY = index.y,
        .bmin = {corner.x, 0, corner.y},
        .bmax = {corner.x + NavTile::SIZE, 1, corner.y + NavTile::SIZE},
        .walkableHeight = 1,
        .walkableClimb = 1,
        .cs = NavTile::CELL_SIZE,
        .ch = 1,
    };
    NavTile::Data data;
    return dtCreateNavMeshData(&params, &data.bytes, &data.size) ? data : NavTile::Data{};
}

}  // namespace

NavTile::NavTile(Vec2Int index, int margin)
    : _index(index),
      _margin(margin),
      _border(margin + 1),
      _side(CELLS + 2 * _border),
      _walkable(size_t(_side) * _side) {}

void NavTile::Paint(const Rect& area, bool walkable) {
    const auto toCell = [&](Vec2 point) {
        const Vec2 cell = point / CELL_SIZE - Vec2(_index * CELLS);
        return Vec2Int(glm::floor(glm::clamp(cell, float(-_border), float(CELLS + _border)) + 0.5f));
    };
    const Vec2Int first = toCell(area.min);
    const Vec2Int end = toCell(area.max);
    if (first.x >= end.x) return;
    for (int y = first.y; y < end.y; ++y) std::fill_n(&At(first.x, y), end.x - first.x, walkable);
}

void NavTile::Erode() {
    for (int row = 0; row < _side; ++row) ErodeLine(&_walkable[size_t(row) * _side], _side, 1, _margin);
    for (int column = 0; column < _side; ++column) ErodeLine(&_walkable[column], _side, _side, _margin);
}

NavTile::Data NavTile::Mesh() {
    Erode();

    std::array<unsigned char, CELL_COUNT> heights{}, areas{}, connections{}, regions{};
    bool anyGround = false;
    for (int y = 0; y < CELLS; ++y) {
        for (int x = 0; x < CELLS; ++x) {
            if (!At(x, y)) continue;
            anyGround = true;
            areas[y * CELLS + x] = DT_TILECACHE_WALKABLE_AREA;
            for (int side = 0; side < 4; ++side) {
                const Vec2Int next = Vec2Int(x, y) + NEIGHBOURS[side];
                const bool leavesTile = next.x < 0 || next.y < 0 || next.x == CELLS || next.y == CELLS;
                if (At(next.x, next.y)) connections[y * CELLS + x] |= 1 << (leavesTile ? side + PORTAL_SHIFT : side);
            }
        }
    }
    if (!anyGround) return {};

    dtTileCacheLayerHeader header{.width = CELLS, .height = CELLS};
    dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};
    dtTileCacheAlloc memory;
    const std::shared_ptr<dtTileCacheContourSet> outlines(dtAllocTileCacheContourSet(&memory),
                                                          [&](auto* set) { dtFreeTileCacheContourSet(&memory, set); });
    const std::shared_ptr<dtTileCachePolyMesh> polygons(dtAllocTileCachePolyMesh(&memory),
                                                        [&](auto* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); });
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, layer, 1)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, layer, 1, MAX_OUTLINE_ERROR, *outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *outlines, *polygons))) {
        throw std::runtime_error(fmt::format("The ground near ({}, {}) is too intricate for the navigation mesh",
                                             float(_index.x) * SIZE, float(_index.y) * SIZE));
    }
    return Pack(*polygons, _index);
}

}  // namespace duskar
