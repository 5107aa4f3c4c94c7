#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace duskar {

/// The way from a moving start to a moving destination. It mends its two ends as they move, and searches the mesh
/// again only when that is not enough.
class NavRoute {
public:
    /// Brings the corners up to date. A destination that cannot be reached stands for the nearest point that can.
    void Update(NavMesh& mesh, const NavPoint& start, Vec2 destination);
    void Clear() { _corners.clear(); }

    /// The start, the turns and the end.
    const std::vector<Vec2>& Corners() const { return _corners; }
    float Length() const;
    /// How often the mesh was searched.
    int Searches() const { return _searches; }

private:
    bool MendEnd(NavMesh& mesh, const NavPoint& start, Vec2 destination);
    bool MendStart(NavMesh& mesh, const NavPoint& start);

    std::vector<Vec2> _corners;
    Vec2 _destination{0};
    Vec2 _searchedDestination{0};
    int _meshVersion = 0;
    int _searches = 0;
};

}  // namespace duskar
