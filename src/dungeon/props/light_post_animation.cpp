/*
 * Starts an endless back-and-forth scale tween on each child and kills those tweens when the
 * component is disabled. One random delay is drawn per post, so its own lights move together while
 * different posts fall out of step.
 */
#include "dungeon/props/light_post_animation.h"

#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace duskar {
namespace {

constexpr float MAX_DELAY = 1.5f;

}  // namespace

void LightPostAnimation::Describe(Fields<LightPostAnimation>& fields) {
    fields.Optional("duration", &LightPostAnimation::_duration);
    fields.Optional("endValue", &LightPostAnimation::_endValue);
    fields.Optional("ease", &LightPostAnimation::_ease);
}

void LightPostAnimation::Start() {
    const float delay = Random::Range(0.0f, MAX_DELAY);
    for (const Ref<Object>& light : GetObject().Children()) {
        // The target is relative to the light's own scale: at 0.8, the default factor of 1.5
        // swells it to 1.2 and back.
        Tweens::Scale(*light, light->LocalScale() * _endValue, _duration)
            .SetEase(_ease)
            .SetDelay(delay)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
}

void LightPostAnimation::OnDisable() {
    for (const Ref<Object>& light : GetObject().Children()) Tweens::KillAll(*light);
}

}  // namespace duskar
