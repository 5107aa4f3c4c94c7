/*
 * Keeps a pooled flame on its target by copying the target's draw position in LateUpdate, until
 * the timer runs out or the target is gone or inactive.
 */
#include "entities/hazards/fire_effect.h"

#include "framework/pools/generic_object.h"

namespace duskar {
namespace {

constexpr float LIFE_SECONDS = 1;

}  // namespace

void FireEffect::OnEnable() { Invoke(&FireEffect::Release, LIFE_SECONDS); }

void FireEffect::LateUpdate() {
    if (_targetFollow && _targetFollow->IsActive()) {
        GetObject().SetPosition(_targetFollow->DrawPosition());
    } else {
        Release();
    }
}

void FireEffect::OnDisable() {
    // A timer left over from this use would cut the next one short.
    CancelInvoke(&FireEffect::Release);
    _targetFollow = {};
}

// Call it right after taking the flame from the pool, since LateUpdate releases one that has no
// target.
FireEffect& FireEffect::SetTarget(const Ref<Object>& target) {
    _targetFollow = target;
    return *this;
}

void FireEffect::Release() { GetComponent<GenericObject>()->Release(); }

}  // namespace duskar
