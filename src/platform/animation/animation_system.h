#pragma once

#include <vector>

#include "platform/core/system.h"

namespace duskar {

class Animator;
class Registry;

/// Advances the enabled animators, after the tweens and before the `LateUpdate`s.
class AnimationSystem : public System {
public:
    void Add(Animator& animator);
    void Update() override;

private:
    std::vector<Ref<Animator>> _animators;
};

void RegisterAnimation(Registry& registry);

}  // namespace duskar
