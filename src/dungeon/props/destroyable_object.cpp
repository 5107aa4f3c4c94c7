/*
 * Ties a prop's health events to what is seen: damage starts a wobble, and death destroys the
 * object and counts it. Decorations go through the same path without damage numbers or statistics.
 */
#include "dungeon/props/destroyable_object.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "progression/statistics/statistics_manager.h"

namespace duskar {
namespace {

constexpr Ease WOBBLE_EASE = Ease::OutElastic;
/// Of each of the wobble's three steps.
constexpr float WOBBLE_SECONDS = 0.2f;
constexpr float WOBBLE_DISTANCE = 0.1f;
// A target scale, like _originalScale, and not a factor. A prop of scale 1 becomes a fifth
// narrower and a fifth taller.
constexpr Vec3 SQUASH{0.8f, 1.2f, 1};

}  // namespace

void DestroyableObject::Describe(Fields<DestroyableObject>& fields) { HealthSystem::Describe(fields); }

void DestroyableObject::OnEnable() { OnDead.Subscribe(this, &DestroyableObject::Break); }

void DestroyableObject::Start() {
    HealthSystem::Start();
    // The resting place and scale are taken once, and each wobble ends at them, so repeated hits
    // do not make the prop drift.
    _originalPosition = GetObject().LocalPosition();
    _originalScale = GetObject().LocalScale();
    if (const auto picture = GetObject().GetComponentInChildren<SpriteRenderer>()) _navSource = &picture->GetObject();
    OnDamage.Subscribe(this, &DestroyableObject::Wobble);
}

void DestroyableObject::OnDisable() {
    HealthSystem::OnDisable();
    OnDead.Unsubscribe(this, &DestroyableObject::Break);
    Tweens::KillAll(GetObject());
    // A killed sequence may not reach its OnComplete, and a flag left set would block later
    // wobbles.
    _isRunning = false;
}

void DestroyableObject::OnDestroy() { NavmeshManager::RemoveSource(_navSource); }

bool DestroyableObject::Damage(int damageAmount, const Ref<GunBehaviour>& killer, HitOptions options) {
    // Can only switch the number off; a caller who asked for none gets none from other props
    // either.
    options.showPopup = options.showPopup && !IsDecoration();
    return HealthSystem::Damage(damageAmount, killer, options);
}

void DestroyableObject::Wobble() {
    // Hits during a wobble still do damage but start no second one. The three steps of 0.2 seconds
    // last 0.6 in all.
    if (std::exchange(_isRunning, true)) return;
    Object& prop = GetObject();
    // The random point lies within a circle of radius 1, so the nudge is at most 0.1 from the
    // resting place.
    const Vec2 nudged = _originalPosition + Random::InsideUnitCircle() * WOBBLE_DISTANCE;
    Tweens::Sequence(prop)
        .Append(Tweens::LocalMove(prop, nudged, WOBBLE_SECONDS))
        .Join(Tweens::Scale(prop, SQUASH, WOBBLE_SECONDS).SetEase(WOBBLE_EASE))
        .Append(Tweens::Scale(prop, _originalScale, WOBBLE_SECONDS).SetEase(WOBBLE_EASE))
        .Append(Tweens::LocalMove(prop, _originalPosition, WOBBLE_SECONDS).SetEase(WOBBLE_EASE))
        .OnComplete([this] { _isRunning = false; });
}

void DestroyableObject::Break() {
    GetObject().Destroy();
    if (!DungeonPhaseManager::IsLobby() && !IsDecoration()) {
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, "Objects_Destroyed", 1);
    }
}

}  // namespace duskar
