/*
 * Adds a line of sight to the choice by distance: a candidate counts if a ray towards it meets
 * something other than an obstacle, or if the fighter stands inside its collider. Highlighting a
 * target turns the fighter's look to it, and the end of the highlight clears that look again.
 */
#include "entities/targeting/selection_target.h"

#include "entities/player/player.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "progression/record/player_loaded_manager.h"

namespace duskar {
namespace {

/// No hit box reaches farther than this from its owner.
constexpr float LARGEST_HIT_BOX_REACH = 3;

}  // namespace

void SelectionTarget::Describe(Fields<SelectionTarget>& fields) {
    FilterSelection::Describe(fields);
    fields.Required("raycastLayerMask", &SelectionTarget::_raycastLayerMask);
}

void SelectionTarget::SetLayersMask(LayerMask filterMask, LayerMask raycastMask) {
    _filterLayerMask = filterMask;
    _raycastLayerMask = raycastMask;
}

Vec2 SelectionTarget::GetDirectionToTarget(const Entity& target) const {
    return Normalized(target.GetMiddleOffsetPos() - GetEntity().GetMiddleOffsetPos());
}

void SelectionTarget::OnHighlighted() {
    FilterSelection::OnHighlighted();
    // The base class stores the new selection before it calls this, so `Selectable()` is already
    // the new target.
    const Ref<GunBehaviour>& gun = Selectable()->GetGunBehaviour();
    // A weapon enters the player's book when an armed fighter is targeted, not when just any
    // entity targets one.
    if (dynamic_cast<Player*>(&GetEntity()) && gun && gun->HasWeapon()) {
        PlayerLoadedManager::Instance->KnowBookWeapon(gun->GetWeaponObject()->Stats()->weaponNameKey);
    }
    GetEntity().SetLookTarget(&Selectable()->GetObject());
}

void SelectionTarget::OnStopHiglighted() {
    FilterSelection::OnStopHiglighted();
    // Reads nothing from the selection, which may be empty by now.
    GetEntity().SetLookTarget({});
}

bool SelectionTarget::CanSelectTarget(Entity& target) {
    // A ray misses what it starts in, and two fighters who touch would lose sight of each other.
    return RayHitEntity(GetDirectionToTarget(target)) || IsInside(target);
}

bool SelectionTarget::RayHitEntity(Vec2 direction) const {
    const auto hit = Physics::Raycast(GetEntity().GetMiddleOffsetPos(), direction, FilterRadius(), _raycastLayerMask);
    // Meeting nothing within the radius counts as not seen, while another fighter in the way does
    // not block the view.
    return hit && hit->collider->GetObject().GetLayer() != Layer::Named("Obstacle");
}

bool SelectionTarget::IsInside(const Entity& target) const {
    const Vec2 middle = GetEntity().GetMiddleOffsetPos();
    // Spares the physics query for targets too far off to overlap: one whose position is 4 away is
    // turned down here.
    if (Distance(middle, target.Position()) > LARGEST_HIT_BOX_REACH) return false;
    return std::ranges::any_of(Physics::OverlapPoint(middle, _filterLayerMask), [&](const Ref<Collider>& collider) {
        return &collider->GetObject() == &target.GetObject();
    });
}

}  // namespace duskar
