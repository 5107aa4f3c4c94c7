/*
 * Raises an authored event and plays a teleport sound when an object with the filter tag enters,
 * then stays spent until the loading manager reports a generated level.
 */
#include "dungeon/props/on_trigger_action.h"

#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"

namespace duskar {

void OnTriggerAction::Describe(Fields<OnTriggerAction>& fields) {
    fields.Required("objectTagFilter", &OnTriggerAction::_objectTagFilter);
    fields.Optional("onTrigger", &OnTriggerAction::_onTrigger);
    fields.Action("NextDungeonPhase", &OnTriggerAction::NextDungeonPhase);
}

void OnTriggerAction::Start() {
    // Without a loading manager nothing resets the latch, so the trigger fires once in the
    // component's life.
    if (const auto& loading = LoadingManager::Instance) {
        loading->OnGenerate.Subscribe(this, &OnTriggerAction::LoadingManager_OnGenerate);
    }
}

void OnTriggerAction::OnTriggerEnter(Collider& other) {
    if (_playerEnter || !other.GetObject().HasTag(_objectTagFilter)) return;
    // A frozen game ignores its doors, so one that fired now would be spent for good.
    if (GameManager::Instance && GameManager::Instance->GameLogicStopped()) return;
    // Set before the event is raised. If a handler led straight to a new level, setting it
    // afterwards would overwrite the reset made by OnGenerate.
    _playerEnter = true;
    _onTrigger.Raise();
    AudioManager::PlaySound(ActionType::Teleport);
}

void OnTriggerAction::NextDungeonPhase() {
    // Does nothing in a scene that lacks either manager.
    if (GameManager::Instance && LoadingManager::Instance) GameManager::Instance->NextDungeonPhase();
}

}  // namespace duskar
