#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/nav_surface.h"

namespace duskar {

/// The ground that an object takes up: the box given by the fields `size` and `offset`; without a size, the tiles of
/// its `TileLayer`; without one, the bounds of its solid colliders; without any, one tile.
class NavFootprint : public Component {
public:
    static void Describe(Fields<NavFootprint>& fields);

    /// In the world.
    std::vector<Rect> Rectangles() const;

private:
    std::optional<Vec2> _size;
    Vec2 _offset{0};
};

/// Makes its object a source of the next build of the mesh. Field: `area`; without it, the surface's default area.
class NavModifier : public NavFootprint {
public:
    NavModifier() = default;
    explicit NavModifier(NavArea area) : _area(area) {}
    static void Describe(Fields<NavModifier>& fields);

    std::optional<NavArea> Area() const { return _area; }

private:
    std::optional<NavArea> _area;
};

/// Carves its object out of the mesh for as long as it is switched on, and follows it. No build is needed.
class NavObstacle : public NavFootprint {
public:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Carve();
    void Restore();

    Ref<NavSurface> _surface;
    NavMesh::SourceId _source = 0;
    Affine _carvedAt;
};

}  // namespace duskar
