/*
 * Switches one virtual camera between a target group and a single followed object, and edits the
 * group's members. `Start` records the player as the base membership, and aiming at an enemy goes
 * back to that base before the enemy is added. Shadow materials change along with the aimed enemy.
 */
#include "framework/camera/camera_manager.h"

#include "dungeon/flow/game_manager.h"
#include "entities/shadow.h"
#include "platform/assets/fields.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void CameraManager::Describe(Fields<CameraManager>& fields) {
    fields.Required("targetGroup", &CameraManager::_targetGroup);
    fields.Required("virtualCam", &CameraManager::_virtualCam);
    fields.Optional("defaultWeight", &CameraManager::_defaultWeight);
    fields.Optional("defaultRadius", &CameraManager::_defaultRadius);
    fields.Optional("secondaryTargetWeight", &CameraManager::_secondaryTargetWeight);
    fields.Optional("secondaryTargetRadius", &CameraManager::_secondaryTargetRadius);
    fields.Required("defaultMat", &CameraManager::_defaultMat);
    fields.Required("greenMat", &CameraManager::_greenMat);
    fields.Required("redMat", &CameraManager::_redMat);
}

void CameraManager::OnCreate() { Instance = this; }

void CameraManager::Start() {
    // Without a game manager the base list stays empty, and `RemoveTarget()` then leaves the group
    // with no members.
    if (!GameManager::Instance) return;
    const Ref<Object> player = GameManager::Instance->PlayerTransform();
    _startTargets = {{player, _defaultWeight, _defaultRadius}};
    _targetGroup->SetMembers(_startTargets);
    player->GetComponentInChildren<Shadow>()->GetComponent<SpriteRenderer>()->SetMaterial(_greenMat);
}

void CameraManager::SetCameraFollow(const Ref<Object>& follow) { _virtualCam->SetFollow(follow); }
void CameraManager::SetCameraToTargetGroup() { SetCameraFollow(&_targetGroup->GetObject()); }

void CameraManager::AddEnemyTarget(const Ref<Object>& target) {
    // This must come before `_lastTarget` is overwritten, or the earlier enemy's shadow would stay
    // red. It also leaves the pointer null, so a target without a "Shadow" child joins the group
    // with nothing recoloured.
    RemoveTarget();
    if (const Ref<Object> shadow = target->Find("Shadow")) _lastTarget = shadow->GetComponent<SpriteRenderer>();
    if (_lastTarget) _lastTarget->SetMaterial(_redMat);
    _targetGroup->AddMember(target, _secondaryTargetWeight, _secondaryTargetRadius);
}

void CameraManager::RemoveTarget() {
    if (_lastTarget) _lastTarget->SetMaterial(_defaultMat);
    _lastTarget = nullptr;
    // The whole list is replaced, so members added through `AddTargetWithoutShadow` go as well.
    _targetGroup->SetMembers(_startTargets);
}

void CameraManager::AddTargetWithoutShadow(const Ref<Object>& target) {
    _targetGroup->AddMember(target, _defaultWeight, _defaultRadius);
}

void CameraManager::RemoveTarget(const Ref<Object>& target) { _targetGroup->RemoveMember(target); }

}  // namespace duskar
