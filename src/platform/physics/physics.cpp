/*
 * Answers ray and overlap questions in two stages: the physics system picks colliders by layer and
 * bounds, then exact shape tests decide which of them count. Nothing is kept between calls. The
 * single-hit ray and the point overlap go through the wider forms, so they share their rules.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"

namespace duskar::Physics {
namespace {

/// Keeps the bounds of an endless ray finite.
constexpr float LONGEST_RAY = 1e5f;

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : System::Get<PhysicsSystem>().CollidersNear(shape.Bounds(), layers)) {
        if (Touches(shape, collider->WorldShape())) found.emplace_back(collider);
    }
    return found;
}

}  // namespace

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    // A zero vector has no direction to normalize.
    if (IsZero(direction)) return {};
    direction = Normalized(direction);
    // An infinite distance along (1, 0) would make the end's y infinity times zero, which is NaN,
    // and spoil the rectangle.
    const Vec2 end = origin + direction * std::min(maxDistance, LONGEST_RAY);
    const Rect reach{glm::min(origin, end), glm::max(origin, end)};

    std::vector<RayHit> hits;
    for (Collider* collider : System::Get<PhysicsSystem>().CollidersNear(reach, layers)) {
        if (const std::optional<float> distance = RayDistance(collider->WorldShape(), origin, direction, maxDistance)) {
            hits.push_back({collider, origin + direction * *distance, *distance});
        }
    }
    // Hits at equal distances keep the order of `CollidersNear`, so ties come out the same way
    // each time.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers) { return OverlapCircle(point, 0, layers); }

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlap(Shape::Circle(center, radius), layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    return Overlap(Shape::Box(center, size, degrees), layers);
}

}  // namespace duskar::Physics
