#pragma once

#include "platform/physics/collider.h"

namespace duskar {

class TileLayer;

/// All the tiles of the object's `TileLayer`, merged into one collider. A solid one has no seams to catch on, and a
/// trigger gives one enter and one exit however many tiles are crossed. It follows changes of the tiles.
class TileCollider : public Collider {
private:
    Shape MakeShape(const Affine& toWorld) const override;
    bool IsShapeOutdated() const override;

    mutable Ref<TileLayer> _tiles;
    mutable uint32_t _tilesVersion = 0;
    mutable std::shared_ptr<const CellSet> _cells;
};

}  // namespace duskar
