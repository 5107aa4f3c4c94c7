/*
 * Offers a tile layer's cells as one shape and keeps the cell set until the layer's version
 * changes.
 */
#include "platform/physics/tile_collider.h"

#include "platform/render/tiles/tile_layer.h"

namespace duskar {

Shape TileCollider::MakeShape(const Affine& toWorld) const {
    if (IsShapeOutdated()) {
        _tiles = GetComponent<TileLayer>();
        _tilesVersion = _tiles ? _tiles->Version() : 0;
        _cells = std::make_shared<CellSet>(_tiles ? _tiles->Cells() : std::vector<Vec2Int>{});
    }
    return {Shape::Kind::Cells, toWorld, 0, _cells};
}

// While there is no layer, each request looks for one again.
bool TileCollider::IsShapeOutdated() const { return !_tiles || _tiles->Version() != _tilesVersion; }

}  // namespace duskar
