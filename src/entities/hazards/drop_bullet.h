#pragma once

#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class CrossBullet;

/// One bullet of a `CrossBullet`. It pops when it hurts someone, when a swing strikes it, or when its time is up.
class DropBullet : public Component {
public:
    static void Describe(Fields<DropBullet>& fields);

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    /// Arms it and puts it in its place in the cross.
    void ActiveBullets(int order, int maxBulletsInRow);
    /// Lets it drift off, to be gone after that many seconds.
    void SetDropBullet(float timeToDeactive);
    /// Pops it, unless it has popped.
    void DeactiveBullets();
    /// Calls off the pop that is to come.
    void ForceDeactivateBullets();

private:
    const AudioClip* _popClip = nullptr;

    Ref<Collider> _collider;
    Ref<CrossBullet> _crossBullet;
    bool _isDropped = false;
    Vec2 _curDirection{0};
    float _curSpeed = 0;
};

}  // namespace duskar
