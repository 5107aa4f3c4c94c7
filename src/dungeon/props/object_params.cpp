/*
 * Settles which kind of prop this object is, shows one of that kind's sprites, and answers the
 * health system's death event with debris, sound and loot. Everything hangs on one pointer to the
 * current kind: drawing a kind replaces it, and the death handler reads it.
 */
#include "dungeon/props/object_params.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/loot/loot_table_so.h"
#include "entities/health/health_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/chance.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void ObjectParamsSO::Describe(Fields<ObjectParamsSO>& fields) {
    fields.Required("objectSkinList", &ObjectParamsSO::objectSkinList);
    fields.Optional("objectParticles", &ObjectParamsSO::objectParticles);
    fields.Optional("lootTableSO", &ObjectParamsSO::lootTableSO);
    fields.Optional("objectDestructionAudio", &ObjectParamsSO::objectDestructionAudio);
}

void ObjectParams::Describe(Fields<ObjectParams>& fields) {
    fields.Required("spriteRenderer", &ObjectParams::_spriteRenderer);
    fields.Required("objectParamsSO", &ObjectParams::_objectParamsSO);
    fields.Required("destroyableObject", &ObjectParams::_destroyableObject);
    fields.Optional("forceObjectParams", &ObjectParams::_forceObjectParams);
}

void ObjectParams::OnEnable() {
    if (DungeonPhaseManager::Instance && !DungeonPhaseManager::IsLobby()) {
        DungeonPhaseManager::Instance->OnPhaseChanged.Subscribe(this, &ObjectParams::DrawKind);
    }
}

void ObjectParams::Start() {
    _destroyableObject->OnDead.Subscribe(this, &ObjectParams::DestroyableObject_OnDead);
    // A forced prop and a lobby prop start with the authored kind. Only the other branch needs the
    // phase manager's instance, which DrawKind dereferences.
    if (_forceObjectParams || DungeonPhaseManager::IsLobby()) {
        SetSkin(*_objectParamsSO);
    } else {
        DrawKind();
    }
}

void ObjectParams::OnDisable() {
    if (DungeonPhaseManager::Instance) DungeonPhaseManager::Instance->OnPhaseChanged.UnsubscribeAll(this);
}

void ObjectParams::DrawKind() {
    const DungeonPhase phase = DungeonPhaseManager::Instance->GetDungeonPhase();
    // A null answer for the phase keeps the kind held so far, and SetSkin still picks again among
    // its sprites.
    if (const ObjectParamsSO* kind = DungeonPhaseManager::GetObjectSkinSO(phase)) _objectParamsSO = kind;
    SetSkin(*_objectParamsSO);
}

void ObjectParams::SetSkin(const ObjectParamsSO& kind) {
    // With an empty list the renderer keeps the sprite it has, and PickRandom is not asked to
    // choose from nothing.
    if (!kind.objectSkinList.empty()) _spriteRenderer->SetSprite(UtilsClass::PickRandom(kind.objectSkinList));
}

void ObjectParams::DestroyableObject_OnDead() {
    // Read at the moment of death, so a prop redrawn by a phase change breaks as its newest kind.
    const ObjectParamsSO& kind = *_objectParamsSO;
    if (!kind.objectParticles || kind.objectParticles->frames.empty()) return;
    UtilsClass::SpawnDestroyableParticles(Position(), kind.objectParticles->frames);
    if (kind.objectDestructionAudio) AudioManager::PlaySound(kind.objectDestructionAudio);
    // In the lobby a prop still bursts and sounds, but it yields no loot.
    if (kind.lootTableSO && !DungeonPhaseManager::IsLobby()) kind.lootTableSO->DropLoot(GetObject());
}

}  // namespace duskar
