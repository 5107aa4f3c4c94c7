#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace duskar {

/// One link of a chain. Its last place stands for its velocity.
class ChainNode {
public:
    static void Describe(Fields<ChainNode>& fields);

    Vec2 Position() const { return _chainNode->Position(); }
    void SetPosition(Vec2 position) { _chainNode->SetPosition(position); }
    Vec3 LocalScale() const { return _chainNode->LocalScale(); }
    Vec2 PreviousPosition() const { return _previousPosition; }
    void UpdatePreviousPosition() { _previousPosition = Position(); }

private:
    Ref<Object> _chainNode;
    Vec2 _previousPosition{0};
};

/// A row of objects that hangs from this one and swings like a chain. The space key whips it sideways.
class ChainWeapon : public Component {
public:
    static void Describe(Fields<ChainWeapon>& fields);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Simulate();
    void ApplyConstraints();
    Routine IImpulse();

    /// From the anchor outward.
    std::vector<ChainNode> _chainNodes;
    Vec2 _gravity{0, -5};
    int _chainIterations = 19;
    float _nodeDistance = 0.12f;
    float _stiffness = 19;
    /// Asked of the application while the chain runs, to try it at other rates.
    int _targetFrameRate = 60;
    /// Takes the place of gravity during an impulse.
    Vec2 _impulseForce{8, 0};
    float _impulseDuration = 0.5f;

    bool _isImpulsing = false;
};

}  // namespace duskar
