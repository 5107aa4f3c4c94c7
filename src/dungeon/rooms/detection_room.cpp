/*
 * Takes a room from first entry to completion. Floor events go to the dungeon handler, which calls
 * JoinRoomTotally once the player touches no corridor; that puts the room on the minimap, spawns
 * its enemies if a corridor has not done so, and shuts the doors. Each enemy's death then shrinks
 * the shared list, and the one that empties it completes the room, records it and tells the
 * corridors to open.
 */
#include "dungeon/rooms/detection_room.h"

#include "ai/bodies/boss_entity.h"
#include "ai/entity_ai.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/minimap/minimap_manager.h"
#include "dungeon/rooms/dungeon_handler.h"
#include "dungeon/rooms/room_names.h"
#include "entities/health/health_system.h"
#include "framework/audio/audio_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/boss/boss_manager_ui.h"

namespace duskar {

void DetectionRoom::OnRoomEnter() { DungeonHandler::Instance->EnterRoom(*this); }

void DetectionRoom::OnRoomExit() {
    // The scene may be on its way out.
    if (DungeonHandler::Instance) DungeonHandler::Instance->ExitRoom(*this);
}

bool DetectionRoom::IsBossRoom() const { return GetRoomInstance()->DisplayName() == RoomNames::BOSS; }

void DetectionRoom::JoinRoomTotally() {
    MinimapManager::Instance->JoinRoom(*GetRoomInstance());
    if (_roomCompleted) {
        // It may have been cleared from outside, before it had a place on the map to add them from.
        AddCorridorsToMinimap();
        return;
    }

    if (!_enemiesSpawned) SpawnRoomEnemies();
    // A death that empties the list also completes the room, so this is not a room just cleared
    // but one with nothing to fight.
    if (_enemies.empty()) {
        AutoCompleteRoom();
        return;
    }
    // On a return before the room is cleared, the corridors have already been told to close, and
    // the sound is not repeated.
    if (!CloseDoors(true)) return;
    if (HasUnopenedCorridor()) AudioManager::PlaySound(ActionType::CloseDoor);
    CheckEnemiesState();
}

void DetectionRoom::SpawnRoomEnemies() {
    // Set before the early return, so a room without enemies is not searched again.
    _enemiesSpawned = true;
    const Ref<Object> enemies = GetObject().Find("Enemies");
    if (!enemies || enemies->Children().empty()) return;

    enemies->SetActive(true);
    for (const Ref<Object>& enemy : enemies->Children()) {
        // Children without an EntityAI are switched on with the rest but not listed, so they
        // cannot hold the doors shut.
        if (!enemy->GetComponent<EntityAI>()) continue;
        enemy->GetComponent<HealthSystem>()->OnDead.Subscribe(this, &DetectionRoom::OnEnemyDead);
        _enemies.push_back(enemy);
    }
}

void DetectionRoom::CheckEnemiesState() {
    // References to destroyed enemies have to go first, because the loop below dereferences each
    // one.
    std::erase_if(_enemies, [](const Ref<Object>& enemy) { return !enemy; });
    // Walks backwards, so with several bosses the first in the list is handed over last.
    for (auto enemy = _enemies.rbegin(); enemy != _enemies.rend(); ++enemy) {
        if (const auto boss = (*enemy)->GetComponent<BossEntity>()) BossManagerUI::Instance->SetEntity(*boss);
    }
}

void DetectionRoom::OnEnemyDead(HealthSystem& health) {
    // Without this, a second death event from the same enemy would find the list empty and
    // complete the room again.
    health.OnDead.Unsubscribe(this, &DetectionRoom::OnEnemyDead);
    // Vanished enemies are dropped along with the dead one. Otherwise a null entry would keep the
    // list from ever becoming empty.
    std::erase_if(_enemies, [&](const Ref<Object>& enemy) { return !enemy || enemy == &health.GetObject(); });
    if (_enemies.empty()) CompleteRoom();
}

void DetectionRoom::CompleteRoom() {
    _roomCompleted = true;
    const char* byMode = GameManager::HardModeActive ? "Rooms_Completed_Hard" : "Rooms_Completed_Normal";
    // One cleared room raises two counters, the total and the one for the current mode.
    for (const char* statistic : {"Rooms_Completed_Total", byMode}) {
        StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, statistic, 1);
    }
    OpenDoors();
}

void DetectionRoom::AutoCompleteRoom() {
    AddCorridorsToMinimap();
    for (const DoorInstance& door : GetRoomInstance()->Doors()) {
        CloseCorridorDoors(GetCorridorObject(door), false, {.hasBeenAutoComplete = true});
    }
    _roomCompleted = true;
}

void DetectionRoom::OpenDoors() {
    // Asked before the corridors are told to open, since opening marks them as opened and the
    // answer would then be false.
    if (HasUnopenedCorridor()) AudioManager::PlaySound(ActionType::OpenDoor);
    // Corridors start shut, so those of a room cleared from outside need opening although it never closed them.
    _doorsClosed = true;
    CloseDoors(false);
}

bool DetectionRoom::CloseDoors(bool close) {
    if (close == _doorsClosed) return false;
    _doorsClosed = close;

    for (const DoorInstance& door : GetRoomInstance()->Doors()) {
        const Object& corridor = GetCorridorObject(door);
        // An opening is passed to each corridor. When closing, the corridor the player came from
        // is left alone, except in the boss room, where it has to be forced because Doors ignores
        // a plain close once it has been opened. The others are also put on the minimap.
        if (!close) {
            CloseCorridorDoors(corridor, false);
        } else if (!DungeonHandler::Instance->IsLastCorridor(*door.connectedRoom)) {
            MinimapManager::Instance->AddDoor(*GetRoomInstance(), door);
            CloseCorridorDoors(corridor, true);
        } else if (IsBossRoom()) {
            CloseCorridorDoors(corridor, true, {.forceClose = true});
        }
    }
    return true;
}

void DetectionRoom::CloseCorridorDoors(const Object& corridor, bool close, Doors::Options options) {
    if (const auto doors = corridor.GetComponentInChildren<Doors>()) doors->CloseDoors(close, options);
}

bool DetectionRoom::HasUnopenedCorridor() const {
    return std::ranges::any_of(GetRoomInstance()->Doors(), [this](const DoorInstance& door) {
        const auto doors = GetCorridorObject(door).GetComponentInChildren<Doors>();
        // A corridor without Doors does not count, so a room with only such corridors makes no
        // door sound.
        return doors && !doors->WasOpen();
    });
}

void DetectionRoom::AddCorridorsToMinimap() const {
    for (const DoorInstance& door : GetRoomInstance()->Doors()) {
        MinimapManager::Instance->AddDoor(*GetRoomInstance(), door);
    }
}

}  // namespace duskar
