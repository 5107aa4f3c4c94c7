/*
 * Passes the dungeon's classes to the `Registry` it is given, one `Add` call per class, without
 * making an instance of them. The calls share no state and no result is read, so their one effect
 * is on the registry. Components such as `DungeonPhaseManager` and records such as
 * `DungeonPhaseSO` go through the same call. The class travels as a template argument, which is
 * why the headers that define the classes are included here instead of forward declarations.
 */
#include "dungeon/components.h"

#include "dungeon/cards/buff_card.h"
#include "dungeon/cards/phase_buff_manager.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/dungeon_rooms.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/flow/phase_name_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/generation/multiple_rt.h"
#include "dungeon/generation/navmesh_manager.h"
#include "dungeon/generation/room_setter_post_processing.h"
#include "dungeon/generation/wall.h"
#include "dungeon/lobby/interactable_npc.h"
#include "dungeon/loot/chest_so.h"
#include "dungeon/loot/loot_table_so.h"
#include "dungeon/loot/potion_so.h"
#include "dungeon/minimap/minimap_manager.h"
#include "dungeon/pickups/interactable_chest.h"
#include "dungeon/pickups/interactable_coin.h"
#include "dungeon/pickups/interactable_energy_orb.h"
#include "dungeon/pickups/interactable_pedestal.h"
#include "dungeon/pickups/interactable_potion.h"
#include "dungeon/pickups/interactable_weapon.h"
#include "dungeon/pickups/player_interaction.h"
#include "dungeon/props/destroyable_object.h"
#include "dungeon/props/destroyable_particle.h"
#include "dungeon/props/jungle_background.h"
#include "dungeon/props/light_post_animation.h"
#include "dungeon/props/object_params.h"
#include "dungeon/props/on_trigger_action.h"
#include "dungeon/props/portal_door_closed.h"
#include "dungeon/props/qelm_entity.h"
#include "dungeon/rooms/detection_room.h"
#include "dungeon/rooms/doors.h"
#include "dungeon/rooms/dungeon_handler.h"
#include "platform/assets/registry.h"

namespace duskar {

// The list is written out by hand and nothing is discovered by itself: a new component or record
// needs both its header among the includes and a line in this function.
void RegisterDungeon([[maybe_unused]] Registry& registry) {
    // One class a line.
    registry.Add<GameManager>();
    registry.Add<DungeonPhaseManager>();
    // The nested `DungeonPhaseSO::ObjectWeights` has a `Describe` too but no line of its own,
    // since it is held by value inside this record.
    registry.Add<DungeonPhaseSO>();
    registry.Add<DungeonRooms>();
    registry.Add<PhaseNameManager>();
    registry.Add<LoadingManager>();
    registry.Add<NavmeshManager>();
    registry.Add<RoomSetterPostProcessing>();
    registry.Add<MultipleRT>();
    registry.Add<Wall>();
    registry.Add<DungeonHandler>();
    registry.Add<Doors>();
    registry.Add<CorridorDoor>();
    registry.Add<FindBossRoom>();
    registry.Add<FindEndRoom>();
    registry.Add<LootTableSO>();
    registry.Add<PotionSO>();
    registry.Add<PotionListSO>();
    registry.Add<ChestSO>();
    registry.Add<PlayerInteraction>();
    registry.Add<InteractableCoin>();
    registry.Add<InteractableEnergyOrb>();
    registry.Add<InteractablePotion>();
    registry.Add<InteractableWeapon>();
    registry.Add<InteractableChest>();
    registry.Add<InteractablePedestal>();
    registry.Add<PhaseBuffManager>();
    registry.Add<SelectableBuffCard>();
    registry.Add<OverrideBuffCard>();
    registry.Add<DestroyableObject>();
    registry.Add<DestroyableParticle>();
    registry.Add<ObjectParams>();
    registry.Add<ObjectParamsSO>();
    registry.Add<JungleBackground>();
    registry.Add<LightPostAnimation>();
    registry.Add<OnTriggerAction>();
    registry.Add<PortalDoorClosed>();
    registry.Add<QelmEntity>();
    registry.Add<MinimapManager>();
    registry.Add<InteractableNPC>();
}

}  // namespace duskar
