#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace duskar {

/// A position on a navigation mesh, and the polygon that it was in when it was found.
struct NavPoint {
    Vec2 position{0};
    uint32_t polygon = 0;
};

/// Ground to walk on, or something in the way.
struct NavSource {
    std::vector<Rect> rectangles;
    bool walkable = false;
};

/// Where the centre of an agent can be: the walkable sources less the others, shrunk by the agent's radius.
///
/// The mesh is made of square tiles. A change of the sources only marks the tiles under it, which are meshed again by
/// `Update` or by the next query.
class NavMesh {
public:
    using SourceId = int;

    explicit NavMesh(float agentRadius);
    ~NavMesh();

    SourceId AddSource(NavSource source);
    void RemoveSource(SourceId id);

    /// Meshes the marked tiles, or so many of them.
    void Update(size_t maxTiles = SIZE_MAX);
    bool IsUpToDate() const { return _markedTiles.empty(); }
    /// Changes with the sources, so that a path can tell when it is stale.
    int Version() const { return _version; }

    /// The point of the mesh nearest to `position`. A recent point nearby as `hint` saves the search.
    std::optional<NavPoint> Nearest(Vec2 position, float maxDistance, const NavPoint& hint = {});
    /// The point nearest to `position` among those that can be walked to from `from`.
    NavPoint NearestReachable(const NavPoint& from, Vec2 position);
    /// Whether the straight line stays on the mesh.
    bool IsClear(const NavPoint& from, Vec2 to);
    /// The corners of a short way between two connected points, both included.
    std::vector<Vec2> FindPath(const NavPoint& from, const NavPoint& to);

private:
    using TileIndex = std::pair<int, int>;

    void MarkTilesUnder(const NavSource& source);
    void MeshTile(TileIndex index);
    void LabelIslands();
    std::optional<NavPoint> Search(Vec2 position, float maxDistance, std::optional<int> island) const;
    void CutCorners(std::vector<Vec2>& corners);

    int _marginCells;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::map<SourceId, NavSource> _sources;
    std::set<TileIndex> _markedTiles;
    /// For each polygon, a number that it shares with all those it is connected to. Empty until needed.
    std::map<uint32_t, int> _islands;
    std::optional<Rect> _bounds;
    int _version = 0;
};

}  // namespace duskar
