#pragma once

#include "entities/targeting/filter_selection.h"

namespace duskar {

/// Picks a fighter's target among those that no wall hides, and makes the fighter look at it.
class SelectionTarget : public FilterSelection<Entity> {
public:
    static void Describe(Fields<SelectionTarget>& fields);

    /// The layers of the candidates, and those that the line of sight can meet: theirs and the obstacles'.
    void SetLayersMask(LayerMask filterMask, LayerMask raycastMask);
    /// From middle to middle.
    Vec2 GetDirectionToTarget(const Entity& target) const;

protected:
    void OnHighlighted() override;
    void OnStopHiglighted() override;
    bool CanSelectTarget(Entity& target) override;
    /// The first thing in that direction is no obstacle.
    virtual bool RayHitEntity(Vec2 direction) const;

private:
    bool IsInside(const Entity& target) const;

    LayerMask _raycastLayerMask;
};

}  // namespace duskar
