#pragma once

#include "dungeon/pickups/interactable_object.h"
#include "platform/render/sprite.h"

namespace duskar {

/// A pick-up that hops to the floor when dropped, and flies to the player who comes near.
class SelectableApproachable : public InteractableObject {
public:
    static void Describe(Fields<SelectableApproachable>& fields);

    void OnEnable() override;
    /// It is gathered, never highlighted.
    bool CanBeSelected(Entity& /*selector*/) const override { return false; }
    void OnSelected(Entity& entity) override;
    /// Starts the hop to a point on the floor. It can be gathered once it has landed.
    void OnSetApproachable(Vec2 point);

protected:
    void LoadingManager_OnGenerate() override { Release(); }
    virtual void OnReachTarget();

private:
    Routine IMoveApproachableToFloor(Vec2 point);
    Routine IFlyTo(Ref<Entity> entity);

    /// Hops a second.
    float _speedToFloor = 2.69f;
    float _startSpeed = 12;
    float _acceleration = 19;
    /// How near counts as arrived.
    float _minDistance = 12;
    /// Flashes where it arrives; may be empty.
    SpriteSetPtr _arrivalEffect;
};

}  // namespace duskar
