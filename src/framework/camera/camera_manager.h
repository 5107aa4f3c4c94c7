#pragma once

#include <vector>

#include "platform/render/camera/target_group.h"
#include "platform/render/material.h"

namespace duskar {

class SpriteRenderer;
class VirtualCamera;

/// The scene's camera rig. It keeps the player and the enemy aimed at in view and colours their shadows, or follows
/// a single point instead.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> Instance;

    static void Describe(Fields<CameraManager>& fields);

    void OnCreate() override;
    void Start() override;

    void SetCameraFollow(const Ref<Object>& follow);
    void SetCameraToTargetGroup();
    void ResetCameraFollow() { SetCameraToTargetGroup(); }

    /// Takes the place of any earlier enemy. The target has a child named "Shadow".
    void AddEnemyTarget(const Ref<Object>& target);
    /// Leaves the player alone in the group.
    void RemoveTarget();

    /// A member that counts as much as the player.
    void AddTargetWithoutShadow(const Ref<Object>& target);
    void RemoveTarget(const Ref<Object>& target);

private:
    Ref<TargetGroup> _targetGroup;
    Ref<VirtualCamera> _virtualCam;
    float _defaultWeight = 1;
    float _defaultRadius = 3.6f;
    float _secondaryTargetWeight = 0.5f;
    float _secondaryTargetRadius = 3;
    MaterialPtr _defaultMat;
    MaterialPtr _greenMat;
    MaterialPtr _redMat;

    std::vector<TargetGroup::Member> _startTargets;
    /// The shadow of the enemy aimed at.
    Ref<SpriteRenderer> _lastTarget;
};

}  // namespace duskar
