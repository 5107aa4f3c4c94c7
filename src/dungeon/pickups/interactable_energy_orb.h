#pragma once

#include "dungeon/pickups/selectable_approachable.h"

namespace duskar {

/// An orb of mana on the floor.
class InteractableEnergyOrb : public SelectableApproachable {
public:
    static void Describe(Fields<InteractableEnergyOrb>& fields);

    void OnSelected(Entity& entity) override;

protected:
    void OnReachTarget() override;

private:
    int _energyValue = 0;
    Ref<Entity> _curPlayer;
};

}  // namespace duskar
