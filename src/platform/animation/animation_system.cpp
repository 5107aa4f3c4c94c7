/*
 * Keeps a list of animators and advances each active one per update. They join when enabled and
 * are swept out at the next update after being disabled; `_listed` keeps one from joining twice in
 * between.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/registry.h"
#include "platform/core/guarded.h"

namespace duskar {

void AnimationSystem::Add(Animator& animator) {
    if (!std::exchange(animator._listed, true)) _animators.emplace_back(&animator);
}

void AnimationSystem::Update() {
    std::erase_if(_animators, [](const Ref<Animator>& animator) {
        return !animator || !(animator->_listed = animator->IsActiveAndEnabled());
    });
    // Hooks and calls may enable further animators and grow the list; those wait for the next
    // update.
    for (size_t i = 0, count = _animators.size(); i < count; ++i) {
        Animator& animator = *_animators[i];
        if (!animator.IsActiveAndEnabled()) continue;
        const float seconds = (animator._realTime ? Time::RealDelta() : Time::Delta()) * animator.Speed();
        Guarded(&animator, [&] { animator.Advance(seconds); });
    }
}

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator>();
    registry.Add<AnimatorController>();
}

}  // namespace duskar
