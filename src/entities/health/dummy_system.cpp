/*
 * Answers a hit with a popup, a squash, an event and a sound, while its Damage leaves health and
 * shield untouched. It shares the base's hit turn, so a hit that follows too soon is refused.
 */
#include "entities/health/dummy_system.h"

#include "entities/feedback/squash.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"

namespace duskar {

void DummySystem::Describe(Fields<DummySystem>& fields) {
    HealthSystem::Describe(fields);
    fields.Required("body", &DummySystem::_body);
}

void DummySystem::Start() {
    HealthSystem::Start();
    // Kept from the start, so that a hit landing mid-squash still hands over the resting scale.
    _startScale = _body->LocalScale();
    SetInvulnerable(false);
}

bool DummySystem::Damage(int damageAmount, const Ref<GunBehaviour>& /*killer*/, HitOptions options) {
    if (IsDead() || !TakeHitTurn()) return false;
    if (options.showPopup) {
        UtilsClass::PopupDamage(GetObject(), damageAmount, options.damageType);
        Squash(*_body, _startScale);
    }
    OnDamage.Raise(damageAmount);
    AudioManager::PlaySound(ActionType::Hit);
    return true;
}

}  // namespace duskar
