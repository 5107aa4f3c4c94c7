#pragma once

#include "platform/scene/component.h"

namespace duskar {

class EntityProfileSO;
class GunBehaviour;

/// The front of a charging boss. While it is on, it hurts whoever overlaps its object's `BoxCollider` and smashes
/// props. The collider only gives the size, and may be switched off.
class DashDamage : public Component {
public:
    /// Before each charge. The kind holds the sound of a crash into a wall, which plays once a charge.
    void Initialize(const EntityProfileSO* kind);
    void SetOwner(const Ref<GunBehaviour>& owner) { _gunOwner = owner; }

    void StartDamage();
    void StopDamage() { _damaging.Stop(); }
    bool IsDamaging() const { return _damaging.IsRunning(); }

private:
    Routine IDamage();
    void Touch(Collider& other);

    const EntityProfileSO* _entityProfileSO = nullptr;
    Ref<GunBehaviour> _gunOwner;
    RoutineHandle _damaging;
    bool _playingSound = false;
};

}  // namespace duskar
