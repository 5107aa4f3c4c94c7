/*
 * Brief effects and small queries for the game world. Popups and debris pieces come from
 * `PoolManager`, and when the pool hands out nothing the effect is dropped without an error.
 * `PopupDamage` for an object only works out a position and passes it to the overload that does
 * the work. The loot hop is a routine that follows a cubic curve, with its two middle points taken
 * from `GetPointRoute1` and `GetPointRoute2`.
 */
#include "framework/utils/world_effects.h"

#include "dungeon/props/destroyable_particle.h"
#include "entities/feedback/damage_visual.h"
#include "entities/health/health_system.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/utils_class.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"

namespace duskar::UtilsClass {
namespace {

// The x is mirrored by `GetPointRoute1` for a hop to the left.
constexpr Vec2 HOP_TAKE_OFF{0.5f, 2};
constexpr Vec2 HOP_APPROACH{0, 1};
constexpr float WALKABLE_TOLERANCE = 0.1f;

Ref<DamageVisual> TakeDamageVisual(Vec2 position) {
    const Ref<Object> popup = PoolManager::Instance->GetPooledObject(PoolObject::DamageVisual);
    if (!popup) return {};
    popup->SetPosition(position);
    return popup->GetComponent<DamageVisual>();
}

// Destroyables and decorations get the number half a box away from their position: a prop at (3,
// 1) with a box of 2 by 4 gives (4, 3). A target without health counts as `None` and uses its
// plain position, as does a prop without a box.
Vec2 PopupPosition(const Object& target) {
    Ref<HealthSystem> health;
    const TeamEnum team = TryGetComponentInChildren(target, health) ? health->DamageTeam() : TeamEnum::None;
    const bool isProp = team == TeamEnum::Destroyable || team == TeamEnum::Decoration;
    const Ref<BoxCollider> box = target.GetComponent<BoxCollider>();
    return isProp && box ? target.Position() + box->Size() / 2.0f : target.Position();
}

// The four weights add up to 1 for any t. At 0 the result is p0, at 1 it is p3, and at 0.5 the
// weights are 1/8, 3/8, 3/8 and 1/8.
Vec2 CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

void PopupDamage(const Object& target, int damage, DamageType damageType, bool isAdding) {
    // Testing here spares the component lookups when nothing will be shown; the overload tests
    // again for its direct callers.
    if (damage > 0) PopupDamage(PopupPosition(target), damage, damageType, isAdding);
}

void PopupDamage(Vec2 position, int damage, DamageType damageType, bool isAdding) {
    if (damage <= 0) return;
    if (const Ref<DamageVisual> popup = TakeDamageVisual(position)) {
        popup->UpdateDamageVisual(damage, PopUpDamageColor(damageType), isAdding);
    }
}

void PopupText(Vec2 position, const std::string& keyText, const PopupTextOptions& options) {
    if (keyText.empty()) return;
    if (const Ref<DamageVisual> popup = TakeDamageVisual(position)) {
        popup->UpdateTextVisual(keyText, PopUpDamageColor(options.damageType), options.duration,
                                options.offsetYMultiplier, options.delay, options.sizePercentage);
    }
}

void SpawnDestroyableParticles(Vec2 startPosition, const std::vector<SpritePtr>& particleSprites, float minDropDistance,
                               float maxDropDistance) {
    // The list's size only sets the number of pieces. A pick does not use a sprite up, so one may
    // appear twice and another not at all.
    for (size_t i = 0; i < particleSprites.size(); ++i) {
        SpawnDestroyableParticle(startPosition, PickRandom(particleSprites), minDropDistance, maxDropDistance);
    }
}

void SpawnDestroyableParticle(Vec2 startPosition, SpritePtr sprite, float minDropDistance, float maxDropDistance) {
    const auto piece = PoolManager::Instance->GetPooledObject<DestroyableParticle>(PoolObject::DestroyableParticles);
    if (!piece) return;
    // Normalizing discards the random length, so that `distance` alone decides how far the piece
    // lands.
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    const float distance = Random::Range(minDropDistance, maxDropDistance);
    piece->GetObject().SetPosition(startPosition);
    piece->OnSetItem(startPosition + direction * distance, std::move(sprite));
}

Routine IBezierCurveMovement(Ref<Object> objectToMove, Vec2 endPosition, float speedModifier) {
    const Vec2 start = objectToMove->Position();
    // From (4, 0) to (1, 0) the hop goes left, and the middle points are (3.5, 2) and (1, 1). With
    // equal x it leans right.
    const Vec2 takeOff = GetPointRoute1(start, start.x > endPosition.x);
    const Vec2 approach = GetPointRoute2(endPosition);
    float t = 0;
    while (t < 1) {
        // The cap makes the last step land on the end instead of overshooting. `speedModifier`
        // must be above 0, or t never gets to 1.
        t = std::min(t + Time::Delta() * speedModifier, 1.0f);
        objectToMove->SetPosition(CubicBezier(start, takeOff, approach, endPosition, t));
        co_await PhysicsStep();
    }
    // Overrules whatever moved the object during the last wait.
    objectToMove->SetPosition(endPosition);
}

Vec2 GetPointRoute1(Vec2 startpos, bool goLeft) { return startpos + HOP_TAKE_OFF * Vec2(goLeft ? -1 : 1, 1); }
Vec2 GetPointRoute2(Vec2 endPos) { return endPos + HOP_APPROACH; }

bool IsOnWalkableArea(Vec2 sourcePosition) {
    return NavSurface::SamplePosition(sourcePosition, WALKABLE_TOLERANCE).has_value();
}

Tween DOWidth(LineRenderer& line, float endValue, float duration) {
    return Tweens::Property(line, &LineRenderer::WidthMultiplier, &LineRenderer::SetWidthMultiplier, endValue,
                            duration);
}

}  // namespace duskar::UtilsClass
