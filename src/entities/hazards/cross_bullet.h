#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class DropBullet;
class GunBehaviour;

/// A pooled cross of `DropBullet`s. It spins in a boss's hand, flies to where its target then stands, and there falls
/// apart into bullets that drift away.
class CrossBullet : public Component {
public:
    static void Describe(Fields<CrossBullet>& fields);

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    /// The time in the hand is divided by `scaleDelay`.
    void SetCrossBullet(const Ref<Object>& target, bool clockwise, const Ref<Object>& hand, float scaleDelay);
    const Ref<GunBehaviour>& GunOwner() const { return _gunOwner; }
    void SetOwner(const Ref<GunBehaviour>& owner) { _gunOwner = owner; }
    /// Takes it away at once, without a sound.
    void DeleteCrossBullet();

private:
    void DelayApplyMovement();
    void SeparateBullets();
    void ReleaseCrossBullet();

    const AudioClip* _separateBulletClip = nullptr;

    std::vector<Ref<DropBullet>> _dropBullets;
    Ref<GunBehaviour> _gunOwner;
    Ref<Object> _currentTarget;
    Ref<Object> _handOwner;
    float _rotDir = 1;
    /// Seconds of the flight: so far, and in all.
    float _time = 0;
    float _curDuration = 0;
    bool _applyMovement = false;
    bool _hasStopped = true;
};

}  // namespace duskar
