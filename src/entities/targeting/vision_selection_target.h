#pragma once

#include "entities/targeting/selection_target.h"

namespace duskar {

class EnemyAI;

/// An enemy's eyes. Until it is on the hunt it notices only what is in front of it or very near, or whoever is around
/// when it is hit.
class VisionSelectionTarget : public SelectionTarget {
public:
    static void Describe(Fields<VisionSelectionTarget>& fields);

    void OnCreate() override;
    void Start() override;

protected:
    bool CanSelectTarget(Entity& target) override;

private:
    bool IsHunting() const;
    bool IsOnVisionArea(const Entity& target) const;
    void AlertOnDamage();
    void TurnOffAlert() { _alertMode = false; }

    /// The whole width of the view, in degrees.
    float _fovAngle = 60;
    float _fovRange = 110;

    Ref<EnemyAI> _enemyAI;
    bool _alertMode = false;
};

}  // namespace duskar
