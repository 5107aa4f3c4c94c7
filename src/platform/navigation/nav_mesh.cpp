/*
 * Builds a tiled Detour mesh from rectangles and answers queries on it. Adding or removing a
 * source raises the version, drops the island labels and marks the affected tiles. `Update` meshes
 * marked tiles, and the public queries run it in full first, so they see the current sources.
 * `Search` is the shared nearest-point lookup; with an island number it keeps to polygons
 * connected to each other. `FindPath` tries a straight line, then Detour's path, then removes
 * needless turns.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/nav_tile.h"

namespace duskar {
namespace {

// Detour packs tile, polygon and a salt into a 32-bit reference. 2048 tiles take 11 bits and 512
// polygons 9, which leaves 12 for the salt. `init` fails with fewer than 10, so the two limits
// together can grow by two bits at most.
constexpr int MAX_TILES = 2048;
constexpr int MAX_POLYGONS_PER_TILE = 512;
constexpr int MAX_SEARCH_NODES = 8192;
constexpr int MAX_PATH_POLYGONS = 1024;
constexpr int MAX_PATH_CORNERS = 256;
constexpr float FIRST_SEARCH_DISTANCE = 0.5f;
/// Paths end and turn on the very edge of the mesh, so a line that leaves it this close to its end is still clear.
constexpr float EDGE_TOLERANCE = 0.01f;

const dtQueryFilter ANY_POLYGON;

// The path finder works in 3D, with the ground in the x-z plane.
Vec3 Lift(Vec2 point) { return {point.x, 0, point.y}; }
Vec2 Flatten(Vec3 point) { return {point.x, point.z}; }

// Rounds down, not towards zero: half a tile left of the origin is tile -1, not 0.
Vec2Int TileAt(Vec2 point) { return Vec2Int(glm::floor(point / NavTile::SIZE)); }

Vec2 ClosestIn(const dtNavMeshQuery& query, dtPolyRef polygon, Vec2 position) {
    const Vec3 lifted = Lift(position);
    Vec3 closest(0);
    // Inside the polygon, seen from above, Detour returns the position unchanged. `Nearest` relies
    // on this for its exact comparison.
    query.closestPointOnPolyBoundary(polygon, &lifted.x, &closest.x);
    return Flatten(closest);
}

template <class Visit>
void ForEachPolygonNear(const dtNavMeshQuery& query, Vec2 position, float distance, Visit visit) {
    struct Visitor : dtPolyQuery {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
            std::for_each_n(polygons, count, visit);
        }
        Visit& visit;
    } visitor(visit);
    const Vec3 center = Lift(position);
    // These are half sizes. The mesh lies flat, so the height needs only some thickness. Detour
    // tests bounding boxes, so polygons farther away than `distance` can turn up and the visitor
    // must measure for itself.
    const Vec3 extents(distance, 1, distance);
    query.queryPolygons(&center.x, &extents.x, &ANY_POLYGON, &visitor);
}

}  // namespace

NavMesh::NavMesh(float agentRadius)
    : _marginCells(int(std::ceil(std::max(agentRadius, 0.0f) / NavTile::CELL_SIZE))),
      _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::SIZE, NavTile::SIZE, MAX_TILES, MAX_POLYGONS_PER_TILE};
    if (dtStatusFailed(_mesh->init(&params)) || dtStatusFailed(_query->init(_mesh.get(), MAX_SEARCH_NODES))) {
        throw std::runtime_error("Cannot create a navigation mesh");
    }
}

// Defined here because the `unique_ptr` members need the complete Detour types, which the header
// only declares.
NavMesh::~NavMesh() = default;

NavMesh::SourceId NavMesh::AddSource(NavSource source) {
    // Must come first: it raises `_version`, which then serves as the new id. The version never
    // goes down, so ids are not reused and the first is 1.
    MarkTilesUnder(source);
    _sources.emplace(_version, std::move(source));
    return _version;
}

void NavMesh::RemoveSource(SourceId id) {
    // An unknown id changes nothing, not even the version. The extracted node keeps the source
    // alive for the marking.
    if (const auto removed = _sources.extract(id)) MarkTilesUnder(removed.mapped());
}

void NavMesh::MarkTilesUnder(const NavSource& source) {
    ++_version;
    _islands.clear();
    // The margin lets a rectangle affect ground beyond its edge, so neighbouring tiles within this
    // reach must be meshed again as well.
    const float reach = float(_marginCells + 1) * NavTile::CELL_SIZE;
    for (const Rect& area : source.rectangles) {
        // The bounds only grow, even when a source is removed. `Search` needs them to cover the
        // mesh, not to fit it tightly.
        _bounds = _bounds ? Rect{glm::min(_bounds->min, area.min), glm::max(_bounds->max, area.max)} : area;
        const Vec2Int first = TileAt(area.min - reach);
        const Vec2Int last = TileAt(area.max + reach);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) _markedTiles.emplace(x, y);
        }
    }
}

void NavMesh::Update(size_t maxTiles) {
    for (; maxTiles > 0 && !_markedTiles.empty(); --maxTiles) {
        MeshTile(_markedTiles.extract(_markedTiles.begin()).value());
    }
}

void NavMesh::MeshTile(TileIndex index) {
    const auto [x, y] = index;
    // Detour refuses a tile where one already stands. Removing it also makes its old polygon
    // references invalid, which `Nearest` checks for in its hint.
    if (const dtTileRef old = _mesh->getTileRefAt(x, y, 0)) _mesh->removeTile(old, nullptr, nullptr);

    NavTile tile({x, y}, _marginCells);
    // Walkable ground is painted first and obstacles over it, so an obstacle wins whichever source
    // was added first.
    for (bool walkable : {true, false}) {
        for (const auto& [id, source] : _sources) {
            if (source.walkable != walkable) continue;
            for (const Rect& area : source.rectangles) tile.Paint(area, walkable);
        }
    }
    const NavTile::Data data = tile.Mesh();
    // With `DT_TILE_FREE_DATA` the mesh owns the bytes once the tile is added. If adding fails
    // they are still ours and must be freed.
    if (data.bytes && dtStatusFailed(_mesh->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
        throw std::runtime_error("The level is too large for the navigation mesh");
    }
}

void NavMesh::LabelIslands() {
    const dtNavMesh& mesh = *_mesh;
    std::vector<dtPolyRef> open;
    // The number rises with each polygon, not each island, so there are gaps; only equality
    // matters. A tile slot without a header is unused.
    for (int t = 0, island = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* first = mesh.getTile(t);
        for (int p = 0; first->header && p < first->header->polyCount; ++p, ++island) {
            open.push_back(mesh.getPolyRefBase(first) | dtPolyRef(p));
            while (!open.empty()) {
                const dtPolyRef next = open.back();
                open.pop_back();
                // Already labelled, either earlier in this fill or by an earlier one. This ends
                // the walk around loops and keeps the first number.
                if (!_islands.emplace(next, island).second) continue;
                const dtMeshTile* tile = nullptr;
                const dtPoly* polygon = nullptr;
                mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
                for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                    open.push_back(tile->links[link].ref);
                }
            }
        }
    }
}

std::optional<NavPoint> NavMesh::Search(Vec2 position, float maxDistance, std::optional<int> island) const {
    if (!_bounds) return std::nullopt;
    // Searching outward from a far-off point would cross a great many empty tiles first.
    const Vec2 start = glm::clamp(position, _bounds->min, _bounds->max);
    const float wholeMesh = Length(_bounds->Size());

    std::optional<NavPoint> best;
    float bestDistance = maxDistance;
    for (float reach = FIRST_SEARCH_DISTANCE;; reach *= 2) {
        // Starts from the clamped point but measures from the real one. Clamping to a box never
        // increases the distance to a point in it, so nothing nearer is missed.
        ForEachPolygonNear(*_query, start, reach, [&](dtPolyRef polygon) {
            if (island && _islands.at(polygon) != *island) return;
            const Vec2 closest = ClosestIn(*_query, polygon, position);
            if (Distance(closest, position) > bestDistance) return;
            best = NavPoint{closest, polygon};
            bestDistance = Distance(closest, position);
        });
        // Something found outside the square's reach may still be beaten by a polygon not yet
        // visited. With a nearest point 1.3 away, reaches 0.5 and 1 are not enough and 2 ends the
        // search. The diagonal of the bounds ends it when nothing is found.
        if (reach >= bestDistance || reach >= wholeMesh) return best;
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec2 position, float maxDistance, const NavPoint& hint) {
    Update();
    if (_mesh->isValidPolyRef(hint.polygon) && ClosestIn(*_query, hint.polygon, position) == position) {
        return NavPoint{position, hint.polygon};
    }
    return Search(position, maxDistance, std::nullopt);
}

NavPoint NavMesh::NearestReachable(const NavPoint& from, Vec2 position) {
    Update();
    if (_islands.empty()) LabelIslands();
    const auto island = _islands.find(from.polygon);
    // A start whose polygon is no longer in the mesh has no island, so it is returned as it is.
    if (island == _islands.end()) return from;
    return Search(position, INFINITY, island->second).value_or(from);
}

bool NavMesh::IsClear(const NavPoint& from, Vec2 to) {
    Update();
    const Vec3 start = Lift(from.position);
    const Vec3 end = Lift(to);
    dtRaycastHit hit{};
    if (dtStatusFailed(_query->raycast(from.polygon, &start.x, &end.x, &ANY_POLYGON, 0, &hit))) return false;
    // `t` is the part of the line covered before it hits an edge. Over a distance of 4, 0.998
    // leaves 0.008 and counts as clear; 0.99 leaves 0.04 and does not.
    return hit.t >= 1 || (1 - hit.t) * Distance(from.position, to) < EDGE_TOLERANCE;
}

std::vector<Vec2> NavMesh::FindPath(const NavPoint& from, const NavPoint& to) {
    // This call also brings the mesh up to date, which the path search below depends on.
    if (IsClear(from, to.position)) return {from.position, to.position};

    const Vec3 start = Lift(from.position);
    const Vec3 end = Lift(to.position);
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons;
    int polygonCount = 0;
    _query->findPath(from.polygon, to.polygon, &start.x, &end.x, &ANY_POLYGON, polygons.data(), &polygonCount,
                     MAX_PATH_POLYGONS);
    if (polygonCount == 0) return {};

    std::array<float, 3 * MAX_PATH_CORNERS> points;
    int cornerCount = 0;
    _query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, points.data(), nullptr, nullptr,
                             &cornerCount, MAX_PATH_CORNERS);
    std::vector<Vec2> corners;
    corners.reserve(cornerCount);
    // Each corner is three floats, x, height and z; the height is dropped.
    for (int i = 0; i < cornerCount; ++i) corners.emplace_back(points[3 * i], points[3 * i + 2]);
    CutCorners(corners);
    return corners;
}

// The search goes from polygon to polygon, which can leave a path with a turn at a tile's corner on open ground.
void NavMesh::CutCorners(std::vector<Vec2>& corners) {
    // Written as a sum because `size() - 2` would wrap around for fewer than two corners.
    for (size_t i = 0; i + 2 < corners.size();) {
        // A corner touches several polygons. A step towards the goal finds the one that the line
        // enters, from which the ray has to start.
        const Vec2 justAhead = MoveTowards(corners[i], corners[i + 2], EDGE_TOLERANCE);
        const std::optional<NavPoint> from = Search(justAhead, EDGE_TOLERANCE, std::nullopt);
        if (from && IsClear(*from, corners[i + 2])) {
            // `i` stays put to try the next corner as well: in A, B, C, D, once B is gone, A is
            // tested against D.
            corners.erase(corners.begin() + ptrdiff_t(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace duskar
