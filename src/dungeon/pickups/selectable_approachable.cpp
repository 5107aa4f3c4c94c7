/*
 * Moves a pick-up in two routines, a hop to the floor and a flight to whoever gathers it. During
 * both, the collider and _useWhenNearby are off, so it cannot be gathered in mid-air or twice. The
 * flight ends in OnReachTarget, which subclasses extend with their reward, or in a plain Release
 * when the target has gone.
 */
#include "dungeon/pickups/selectable_approachable.h"

#include "entities/entity.h"
#include "entities/projectiles/projectile_impact.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"

namespace duskar {

void SelectableApproachable::Describe(Fields<SelectableApproachable>& fields) {
    InteractableObject::Describe(fields);
    fields.Optional("speedToFloor", &SelectableApproachable::_speedToFloor);
    fields.Optional("startSpeed", &SelectableApproachable::_startSpeed);
    fields.Optional("acceleration", &SelectableApproachable::_acceleration);
    fields.Optional("minDistance", &SelectableApproachable::_minDistance);
    fields.Optional("arrivalEffect", &SelectableApproachable::_arrivalEffect);
}

void SelectableApproachable::OnEnable() {
    InteractableObject::OnEnable();
    // UseIfNearby cleared this when the object was last gathered.
    _useWhenNearby = true;
}

void SelectableApproachable::OnSetApproachable(Vec2 point) { StartRoutine(IMoveApproachableToFloor(point)); }

Routine SelectableApproachable::IMoveApproachableToFloor(Vec2 point) {
    // The selector remembers what it saw at its last look round, and that may be this object's previous drop.
    _useWhenNearby = false;
    GetComponent<Collider>()->SetEnabled(false);
    co_await UtilsClass::IBezierCurveMovement(&GetObject(), point, _speedToFloor);
    // Also undoes the switch-off that OnSelected left behind from an earlier flight.
    GetComponent<Collider>()->SetEnabled(true);
    _useWhenNearby = true;
}

void SelectableApproachable::OnSelected(Entity& entity) {
    GetComponent<Collider>()->SetEnabled(false);
    StartRoutine(IFlyTo(&entity));
}

Routine SelectableApproachable::IFlyTo(Ref<Entity> entity) {
    float speed = _startSpeed;
    // A target already within _minDistance skips the loop, and arrival follows without waiting for
    // a frame.
    while (entity && Distance(Position(), entity->Position()) > _minDistance) {
        GetObject().SetPosition(MoveTowards(Position(), entity->Position(), speed * Time::Delta()));
        // With the default values the speed grows from 12 to 31 in the first second, and the
        // target's position is read anew each frame, so a player who walks on is still followed.
        speed += _acceleration * Time::Delta();
        co_await NextFrame();
    }
    if (entity) {
        OnReachTarget();
    } else {
        Release();
    }
}

void SelectableApproachable::OnReachTarget() {
    if (_arrivalEffect) ProjectileImpact::Spawn(_arrivalEffect, Position());
    Release();
}

}  // namespace duskar
