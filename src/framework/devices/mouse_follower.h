#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// The desktop's mouse mode: draws the game's own pointer, and leads the camera a little from the player toward it.
/// The gamepad switches the mode off. On a phone it removes itself.
class MouseFollower : public Component {
public:
    static inline Ref<MouseFollower> Instance;

    static void Describe(Fields<MouseFollower>& fields);

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Holds the camera point where it is.
    void SetDisableMovement(bool disable) { _disableMovement = disable; }

private:
    void OnMouseEnabled();
    void OnMouseDisabled();
    void Mediator_OnUIActive(bool active);
    void MoveCameraPoint();

    /// The camera point lies one part in this many of the way from the player to the mouse.
    Vec2 _mouseDivider{2};
    float _maxPlayerRadius = 1.19f;
    Ref<Object> _mouseIcon;
    Ref<Object> _mousePlayerMiddle;
    Ref<Object> _player;
    bool _disableMovement = false;
};

}  // namespace duskar
