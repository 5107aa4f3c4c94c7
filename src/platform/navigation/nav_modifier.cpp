/*
 * Works out the world rectangles that an object covers and lets obstacles cut them out of the
 * current surface's mesh. An obstacle remembers the surface, source id and transform of its last
 * carving; `LateUpdate` compares them and carves again when the object moves or the surface
 * changes.
 */
#include "platform/navigation/nav_modifier.h"

#include "platform/assets/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/tiles/tile_layer.h"

namespace duskar {

void NavFootprint::Describe(Fields<NavFootprint>& fields) {
    fields.Optional("size", &NavFootprint::_size);
    fields.Optional("offset", &NavFootprint::_offset);
}

std::vector<Rect> NavFootprint::Rectangles() const {
    const auto inWorld = [&](const Rect& local) {
        const Affine box{{local.Size().x, 0}, {0, local.Size().y}, local.Center() + _offset};
        // A rotated box yields its upright bounds, so the rectangle can cover more ground than the
        // box.
        return Shape{Shape::Kind::Box, GetObject().WorldTransform() * box}.Bounds();
    };
    if (_size) return {inWorld(Rect::Around(Vec2(0), *_size))};

    std::vector<Rect> rectangles;
    if (const Ref<TileLayer> tiles = GetComponent<TileLayer>()) {
        std::ranges::transform(CellSet(tiles->Cells()).Rectangles(), std::back_inserter(rectangles), inWorld);
        // Returns even when the layer has no cells, so colliders and the one-tile default apply
        // only without a layer.
        return rectangles;
    }
    for (const Ref<Collider>& collider : GetObject().GetComponents<Collider>()) {
        if (!collider->IsTrigger()) rectangles.push_back(collider->Bounds());
    }
    if (rectangles.empty()) rectangles.push_back(inWorld(Rect::Around(Vec2(0), Vec2(1))));
    return rectangles;
}

void NavModifier::Describe(Fields<NavModifier>& fields) {
    NavFootprint::Describe(fields);
    fields.Optional("area", &NavModifier::_area);
}

void NavObstacle::OnEnable() { Carve(); }

void NavObstacle::LateUpdate() {
    if (_surface == NavSurface::Current && _carvedAt == GetObject().WorldTransform()) return;
    // Has to come before `Carve`, which overwrites the surface and id needed to remove the old
    // source.
    Restore();
    Carve();
}

void NavObstacle::OnDisable() { Restore(); }

void NavObstacle::Carve() {
    _surface = NavSurface::Current;
    _carvedAt = GetObject().WorldTransform();
    // `walkable` keeps its default of false, which makes the source an obstacle. Without a surface
    // nothing is added, and `LateUpdate` carves once there is one.
    if (_surface) _source = _surface->Mesh().AddSource({Rectangles()});
}

void NavObstacle::Restore() {
    if (_surface) _surface->Mesh().RemoveSource(_source);
    _surface = nullptr;
}

}  // namespace duskar
