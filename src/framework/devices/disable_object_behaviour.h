#pragma once

#include "platform/animation/animator.h"

namespace duskar {

/// Switches an animator's object off when the state that lists this hook is left.
class DisableObjectBehaviour : public StateHook {
public:
    void OnStateExit(Animator& animator) override { animator.GetObject().SetActive(false); }
};

}  // namespace duskar
