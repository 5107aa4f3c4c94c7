/*
 * Narrows an enemy's targeting to what it could notice. While it hunts, line of sight is enough;
 * otherwise the target must also be close or inside the view cone. A hit taken without a target
 * lifts all these conditions for a short while.
 */
#include "entities/targeting/vision_selection_target.h"

#include "ai/enemy_ai.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"

namespace duskar {
namespace {

/// Whoever is nearer than this is noticed from any side.
constexpr float MIN_DISTANCE_TO_ALERT = 2.4f;
// Long enough for several looks round, which come about every 0.19 s, so that the alert is not
// over before one happens.
constexpr float ALERT_SECONDS = 1.19f;

/// In degrees; 0 when either has no direction.
float AngleBetween(Vec2 a, Vec2 b) { return IsZero(a) || IsZero(b) ? 0 : std::abs(DeltaAngle(AngleOf(a), AngleOf(b))); }

}  // namespace

void VisionSelectionTarget::Describe(Fields<VisionSelectionTarget>& fields) {
    SelectionTarget::Describe(fields);
    fields.Optional("fovAngle", &VisionSelectionTarget::_fovAngle);
    fields.Optional("fovRange", &VisionSelectionTarget::_fovRange);
}

void VisionSelectionTarget::OnCreate() { _enemyAI = GetEntity().GetComponent<EnemyAI>(); }

void VisionSelectionTarget::Start() {
    GetEntity().GetHealthSystem()->OnDamage.Subscribe(this, &VisionSelectionTarget::AlertOnDamage);
}

bool VisionSelectionTarget::CanSelectTarget(Entity& target) {
    // Skips the wall test too, so an attacker behind cover can be picked.
    if (_alertMode) return true;
    return (IsHunting() || IsOnVisionArea(target)) && SelectionTarget::CanSelectTarget(target);
}

bool VisionSelectionTarget::IsHunting() const {
    // During an attack the profile decides: without one, or with a custom attack behaviour, the
    // cone applies again.
    if (!_enemyAI->IsAttack()) return _enemyAI->IsChase();
    const EntityProfileSO* kind = GetEntity().GetEntityProfile()->GetEntityProfileSO();
    return kind && kind->customAttackBehaviour == CustomAttackBehaviour::Normal;
}

bool VisionSelectionTarget::IsOnVisionArea(const Entity& target) const {
    const float distance = Distance(Position(), target.Position());
    if (distance < MIN_DISTANCE_TO_ALERT) return true;
    // A width of 60 allows less than 30 degrees to either side.
    return distance < _fovRange && AngleBetween(GetDirectionToTarget(target), GetEntity().LookDir()) < _fovAngle / 2;
}

void VisionSelectionTarget::AlertOnDamage() {
    // Further hits during an alert do not prolong it.
    if (HasSelection() || _alertMode) return;
    _alertMode = true;
    Invoke(&VisionSelectionTarget::TurnOffAlert, ALERT_SECONDS);
}

}  // namespace duskar
