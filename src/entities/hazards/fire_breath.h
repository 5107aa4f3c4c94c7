#pragma once

#include "platform/scene/component.h"

namespace duskar {

class GunBehaviour;

/// A trigger of flames. It sets alight whatever its layer meets, and burns up projectiles other than thrown weapons.
class FireBreath : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    void SetOwner(const Ref<GunBehaviour>& owner) { _gunOwner = owner; }

private:
    Ref<GunBehaviour> _gunOwner;
};

}  // namespace duskar
