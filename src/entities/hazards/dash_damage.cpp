/*
 * Checks a box around the object in each frame of a charge and passes what it finds to `Touch`,
 * which plays the crash and deals the damage. `Initialize` has to precede `StartDamage`, as it
 * gives the profile that holds the sound and lets the crash be heard again.
 */
#include "entities/hazards/dash_damage.h"

#include "dungeon/generation/wall.h"
#include "entities/hazards/hazard_victim.h"
#include "entities/profile/reference_so.h"
#include "framework/audio/audio_manager.h"
#include "platform/physics/physics.h"

namespace duskar {
namespace {

constexpr int DAMAGE = 12;
constexpr int DAMAGE_TO_PROPS = 100;
constexpr float SIZE_MULTIPLIER = 1.1f;
constexpr int CRASH_SOUND_REFERENCE = 2;

}  // namespace

void DashDamage::Initialize(const EntityProfileSO* kind) {
    _entityProfileSO = kind;
    _playingSound = false;
}

void DashDamage::StartDamage() {
    // Ends a loop that is still running, so that two never deal damage side by side.
    StopDamage();
    _damaging = StartRoutine(IDamage());
}

Routine DashDamage::IDamage() {
    const Vec2 size = GetComponent<BoxCollider>()->Size() * SIZE_MULTIPLIER;
    while (true) {
        for (const Ref<Collider>& other : Physics::OverlapBox(Position(), size)) {
            if (other) Touch(*other);
        }
        co_await NextFrame();
    }
}

void DashDamage::Touch(Collider& other) {
    // The flag comes last in the test, so only a wall met with a profile at hand uses up the
    // sound.
    if (other.GetComponent<Wall>() && _entityProfileSO && !std::exchange(_playingSound, true)) {
        AudioManager::PlaySound(UtilsClass::GetReference<const AudioClip*>(*_entityProfileSO, CRASH_SOUND_REFERENCE));
    }
    const Ref<IDamageable> victim = HazardVictim(other);
    if (!victim) return;
    if (victim->DamageTeam() == TeamEnum::Destroyable) {
        victim->Damage(DAMAGE_TO_PROPS, _gunOwner, {.showPopup = false});
    } else {
        victim->Damage(DAMAGE, _gunOwner);
    }
}

}  // namespace duskar
