/*
 * Adds the body component and the three collider components to the given registry.
 */
#include "platform/assets/registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tile_collider.h"

namespace duskar {

void RegisterPhysics(Registry& registry) {
    registry.Add<Rigidbody>();
    registry.Add<BoxCollider>();
    registry.Add<CircleCollider>();
    registry.Add<TileCollider>();
}

}  // namespace duskar
