/*
 * Prepares a freshly generated level in a fixed order: tile layers, navigation mesh, then room by
 * room. The layers must have their NavModifier components before the mesh is built over them.
 * Layers and the spawn point are recognised by name, so renaming one in a room template drops it
 * out of this setup.
 */
#include "dungeon/generation/room_setter_post_processing.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/generation/navmesh_manager.h"
#include "dungeon/generation/wall.h"
#include "dungeon/rooms/detection_corridor.h"
#include "dungeon/rooms/detection_room.h"
#include "dungeon/rooms/floor_detection_room_trigger.h"
#include "dungeon/rooms/room_names.h"
#include "platform/navigation/nav_modifier.h"
#include "platform/physics/tile_collider.h"
#include "platform/render/tiles/tile_layer.h"
#include "platform/scene/scenes.h"

namespace duskar {
namespace {

constexpr const char* FLOOR_LAYER = "Floor";
constexpr const char* SPAWN_POINT = "Spawn";

// Higher orders are drawn on top: the floor at -1 lies under the flat layers at 0, and walls at 2
// cover both.
constexpr int FLOOR_ORDER = -1;
constexpr int FLAT_ORDER = 0;
constexpr int WALL_ORDER = 2;

void MakeWall(TileLayer& layer) {
    layer.SetSortingOrder(WALL_ORDER);
    layer.GetObject().AddComponent<Wall>();
    layer.GetObject().AddComponent<NavModifier>();
}

/// The last phase has no walls round its rooms but a drop, which stops feet and lets shots fly on. What does stop shots
/// there stands on "Collideable".
void EditTiles(const GeneratedLevel& level) {
    const bool isLastPhase = DungeonPhaseManager::Instance->GetDungeonPhase() == DungeonPhase::Phase_5;
    for (const Ref<TileLayer>& layer : level.tileLayers) {
        Object& object = layer->GetObject();
        // In the last phase "Collideable" matches here, while "Walls" falls to the next branch and
        // blocks walking without becoming a Wall. In earlier phases "Walls" matches here and
        // "Collideable" matches no branch, so it stays as generated.
        if (object.Name() == (isLastPhase ? "Collideable" : "Walls")) {
            MakeWall(*layer);
        } else if (object.Name() == "Walls") {
            layer->SetSortingOrder(FLAT_ORDER);
            object.AddComponent<NavModifier>();
        } else if (object.Name() == "Other 1") {
            layer->SetSortingOrder(FLAT_ORDER);
            layer->SetColor(DungeonPhaseManager::GetDungeon()->ShadowColor());
        } else if (object.Name() == FLOOR_LAYER) {
            layer->SetSortingOrder(FLOOR_ORDER);
            object.AddComponent<NavModifier>(NavArea::Walkable);
        }
    }
}

void MovePlayerInto(const RoomInstance& room) {
    if (const Ref<Object> player = Scenes::FindWithTag("Player")) {
        // A missing player is tolerated, but the spawn room must have its spawn point, since the
        // result of the search is used unchecked.
        player->SetPosition(room.GetObject().Find(SPAWN_POINT)->Position());
    }
}

void AddDetection(RoomInstance& room) {
    // The area comes first: the trigger looks it up as it is created.
    Object& root = room.GetObject();
    if (room.IsCorridor()) {
        root.AddComponent<DetectionCorridor>()->SetRoomInstance(&room);
    } else {
        root.AddComponent<DetectionRoom>()->SetRoomInstance(&room);
    }

    Object& floor = room.FindTileLayer(FLOOR_LAYER)->GetObject();
    floor.SetLayer(Layer::Named(FLOOR_LAYER));
    // As a trigger, the collider reports who enters the floor without stopping them.
    floor.AddComponent<TileCollider>()->SetTrigger(true);
    floor.AddComponent<FloorDetectionRoomTrigger>();
}

}  // namespace

void RoomSetterPostProcessing::Run(const GeneratedLevel& level) {
    EditTiles(level);
    NavmeshManager::GenerateNavMesh();
    for (const Ref<RoomInstance>& room : level.rooms) {
        // Without a spawn room the player stays where they were.
        if (room->DisplayName() == RoomNames::SPAWN) MovePlayerInto(*room);
        AddDetection(*room);
    }
}

}  // namespace duskar
