#include "ai/behaviours/golem/melee_behaviour.h"

#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/melee_weapon_so.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr std::string_view ATTACK = "Attack";
constexpr int WEAPON_REFERENCE = 0;
constexpr float TRIGGER_DISTANCE = 2;
/// After the swing's own charge, so that the blow has landed before the AI goes on.
constexpr float FOLLOW_THROUGH_SECONDS = 0.19f;

}  // namespace

void MeleeBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    SetTriggerDistance(TRIGGER_DISTANCE);
}

void MeleeBehaviour::Start() {
    EntityBehaviour::Start();
    _meleeToUse = UtilsClass::GetReference<const MeleeWeaponSO*>(Kind(), WEAPON_REFERENCE);
    if (!Gun().HasWeapon()) Gun().EquipWeapon(_meleeToUse, false);
}

void MeleeBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IStrike());
}

/// The routine goes on through a restart: a blow that has been wound up lands.
Routine MeleeBehaviour::IStrike() {
    BodyAnimator().SetTrigger(ATTACK);
    co_await Seconds(_meleePreparationTime);

    Gun().ForceMeleeShoot(_meleeToUse);
    co_await Seconds((_meleeToUse ? _meleeToUse->chargeTime : 0) + FOLLOW_THROUGH_SECONDS);
    OnEndBehaviour = true;
}

}  // namespace duskar
