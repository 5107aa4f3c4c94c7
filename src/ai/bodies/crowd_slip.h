#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Collider;
class Entity;

/// Lets a walker that is getting nowhere slip through others of its layer for a moment. Paths take no account of other
/// walkers, so two who meet in a gap or at a corner would otherwise push against each other for good.
class CrowdSlip : public Component {
public:
    static void Describe(Fields<CrowdSlip>& fields);

    void OnCreate() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void StartSlip();
    void EndSlip();

    /// The solid that it walks with.
    Ref<Collider> _footing;

    Ref<Entity> _entity;
    /// Where it last made headway, and how long ago.
    Vec2 _heldAt{0};
    float _heldSeconds = 0;
    bool _isSlipping = false;
};

}  // namespace duskar
