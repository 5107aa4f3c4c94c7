#pragma once

#include "ai/behaviours/bases/throwing_behaviour.h"

namespace duskar {

/// The golem tears a boulder from itself and hurls it, up to three times when badly hurt.
class ThrowingRockBehaviour : public ThrowingBehaviour {
public:
    void OnCreate() override;

protected:
    Ref<BaseProyectile> Shoot() override;
};

}  // namespace duskar
