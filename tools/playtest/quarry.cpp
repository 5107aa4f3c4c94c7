/*
 * Chooses an enemy in one pass over what perception last knew, keeping the best candidate so far.
 * Range is measured from the remembered position, while the room check asks the live dungeon
 * whether that enemy still keeps the player's room from completing.
 */
#include "quarry.h"

#include <algorithm>

#include "dungeon/rooms/detection_room.h"
#include "dungeon/rooms/dungeon_handler.h"
#include "entities/entity.h"

namespace duskar {

bool HoldsThePlayersRoom(const Entity& enemy) {
    if (!DungeonHandler::Instance) return false;
    const Ref<DetectionRoom>& room = DungeonHandler::Instance->CurrentRoom();
    if (!room || room->RoomCompleted()) return false;
    return std::ranges::any_of(room->Enemies(),
                               [&](const Ref<Object>& held) { return held.Get() == &enemy.GetObject(); });
}

const Perception::Enemy* ChooseQuarry(const std::vector<Perception::Enemy>& enemies, Vec2 here,
                                      const std::vector<Ref<const Entity>>& leftAlone) {
    const Perception::Enemy* nearest = nullptr;
    const auto isBetter = [&](const Perception::Enemy& enemy) {
        if (!nearest) return true;
        // An open enemy beats a shielded one at any distance: open at 12 wins over shielded at 3.
        // Distance decides only between two alike, and a tie keeps the earlier one.
        if (enemy.shielded != nearest->shielded) return nearest->shielded;
        return Distance(enemy.position, here) < Distance(nearest->position, here);
    };
    for (const Perception::Enemy& enemy : enemies) {
        // An empty handle must be passed over before the room check below dereferences it.
        if (!enemy.entity) continue;
        const bool inSight = Distance(enemy.position, here) < SIGHT || HoldsThePlayersRoom(*enemy.entity);
        const bool isLeftAlone = std::ranges::any_of(
            leftAlone, [&](const Ref<const Entity>& given) { return given.Get() == enemy.entity.Get(); });
        if (inSight && !isLeftAlone && isBetter(enemy)) nearest = &enemy;
    }
    return nearest;
}

}  // namespace duskar
