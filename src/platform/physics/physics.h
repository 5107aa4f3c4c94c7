#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace duskar {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// Questions about the colliders that are switched on, triggers included, as they stand at this moment.
namespace Physics {

/// The nearest hit. A ray ignores a collider that it starts inside; of a tile layer, only that stretch of tiles. The
/// direction may have any length, and a zero one hits nothing.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers = LayerMask::All());
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers = LayerMask::All());

// Overlaps list colliders in the order in which they were switched on.

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace duskar
