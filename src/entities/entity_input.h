#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Where an entity is asked to go. The player's controls and the AI write here, and the entity reads.
class EntityInput : public Component {
public:
    Event<Vec2> OnMove;
    Event<bool> OnShootingChanged;

    /// Of length 1, or zero.
    Vec2 MoveDir() const { return _moveDir; }
    void SetMoveDir(Vec2 direction) {
        _moveDir = direction;
        OnMove.Raise(direction);
    }
    bool IsMoving() const { return !IsZero(_moveDir); }

    Vec2 LookDir() const { return _lookDir; }
    void SetLookDir(Vec2 direction) { _lookDir = direction; }

    bool IsShooting() const { return _isShooting; }
    void SetIsShooting(bool shooting) {
        _isShooting = shooting;
        OnShootingChanged.Raise(shooting);
    }

private:
    Vec2 _moveDir{0};
    Vec2 _lookDir{0};
    bool _isShooting = false;
};

}  // namespace duskar
