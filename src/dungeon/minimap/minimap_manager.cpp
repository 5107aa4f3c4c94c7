/*
 * Builds the map piece by piece as rooms are entered and doors are reported. JoinRoom makes or
 * finds the room's tile, moves the highlight and the visible neighbourhood to it, and slides the
 * container so that the tile sits in the centre. AddDoor then places the far room one step from
 * the current tile, with a bar between them, so the room must be joined before its doors are
 * added. RestartMinimap clears everything for a new level. Tiles and bars are kept in std::list
 * because _lastInRoom points at an element, which must stay put while others are added.
 */
#include "dungeon/minimap/minimap_manager.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/rooms/room_names.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace duskar {
namespace {

/// The tile or the bar of a piece of the level, or null.
template <class Entry>
const Entry* FindEntry(const std::list<Entry>& entries, const RoomInstance& piece) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.Shows(piece); });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

MinimapManager::MinimapRoom::MinimapRoom(const Ref<Object>& tile, RoomInstance& room)
    : _roomRect(tile), _roomInstanceGrid(&room), _roomImage(tile->GetComponent<Image>()) {}

void MinimapManager::MinimapRoom::SetRoomSprite(const SpritePtr& sprite) const { _roomImage->SetSprite(sprite); }

// A door of a room leads to a corridor, and the corridor's own doors lead to the rooms at its
// ends. One of those is this room, so passing false hides its own tile too.
void MinimapManager::MinimapRoom::ActiveNeighbours(bool active) const {
    if (!_roomInstanceGrid) return;
    for (const DoorInstance& door : _roomInstanceGrid->Doors()) {
        const MinimapCorridor* bar = FindEntry(Instance->MinimapCorridors(), *door.connectedRoom);
        // Corridors that AddDoor hasn't added have no bar yet, and their rooms are left alone.
        if (!bar) continue;
        for (const DoorInstance& end : door.connectedRoom->Doors()) {
            if (const auto* tile = FindEntry(Instance->MinimapRooms(), *end.connectedRoom)) tile->SetActive(active);
        }
        bar->SetActive(active);
    }
}

void MinimapManager::Describe(Fields<MinimapManager>& fields) {
    fields.Required("roomsContainer", &MinimapManager::_roomsContainer);
    fields.Required("corridorContainer", &MinimapManager::_corridorContainer);
    fields.Required("roomTemplate", &MinimapManager::_roomTemplate);
    fields.Required("corridorTemplate", &MinimapManager::_corridorTemplate);
    fields.Required("inRoomSprite", &MinimapManager::_inRoomSprite);
    fields.Required("outRoomSprite", &MinimapManager::_outRoomSprite);
    fields.Required("spawnIcon", &MinimapManager::_spawnIcon);
    fields.Required("chestIcon", &MinimapManager::_chestIcon);
    fields.Required("bossIcon", &MinimapManager::_bossIcon);
    fields.Required("endIcon", &MinimapManager::_endIcon);
    fields.Required("roomOffset", &MinimapManager::_roomOffset);
    fields.Required("corridorWidth", &MinimapManager::_corridorWidth);
    fields.Required("minimapMovementDuration", &MinimapManager::_minimapMovementDuration);
}

void MinimapManager::Start() { GetObject().SetActive(!DungeonPhaseManager::IsLobby() && !GameManager::HardModeActive); }

void MinimapManager::RestartMinimap() {
    // Cleared first, since it points into the list that is emptied below.
    _lastInRoom = nullptr;
    // A slide still running would go on moving the container after it is put back to the origin.
    Tweens::KillAll(*_roomsContainer);
    _roomsContainer->SetLocalPosition(Vec2(0));
    for (const MinimapCorridor& bar : _minimapCorridors) bar.DestroyCorridor();
    for (const MinimapRoom& tile : _minimapRooms) tile.DestroyRoom();
    _minimapCorridors.clear();
    _minimapRooms.clear();
}

void MinimapManager::JoinRoom(RoomInstance& room) {
    // The origin counts only for a room without a tile, such as the first one; a tile placed
    // earlier by AddDoor keeps its position.
    const MinimapRoom& tile = GetRoom(room, Vec2(0));
    if (&tile == _lastInRoom) return;

    if (_lastInRoom) {
        // Hiding must come before showing. The old and the new room share a corridor as a rule, so
        // this also hides the new tile, and ActiveNeighbours(true) below brings both back.
        _lastInRoom->ActiveNeighbours(false);
        _lastInRoom->SetRoomSprite(_outRoomSprite);
    }
    _lastInRoom = &tile;
    tile.SetRoomSprite(_inRoomSprite);
    tile.ActiveNeighbours(true);
    Tweens::KillAll(*_roomsContainer);
    // The container moves opposite to the tile: for a tile at (80, 0) it goes to (-80, 0), which
    // puts the tile at the centre.
    Tweens::LocalMove(*_roomsContainer, -tile.LocalPosition(), _minimapMovementDuration);
}

void MinimapManager::AddDoor(const RoomInstance& fromRoom, const DoorInstance& door) {
    if (!_lastInRoom) return;
    RoomInstance& corridor = *door.connectedRoom;
    // The far end is the corridor's first door that doesn't lead back to fromRoom. A corridor
    // without one adds nothing to the map.
    const auto farEnd =
        std::ranges::find_if(corridor.Doors(), [&](const DoorInstance& end) { return end.connectedRoom != &fromRoom; });
    if (farEnd == corridor.Doors().end()) return;

    // The step is counted from the current tile, not from fromRoom, so the two must be the same
    // room. With an offset of 40 and a door facing (1, 0), a tile at (0, 0) puts the next at (40,
    // 0) and the bar at (20, 0).
    const Vec2 start = _lastInRoom->LocalPosition();
    const Vec2 end = start + Vec2(door.facing) * _roomOffset;
    GetRoom(*farEnd->connectedRoom, end);
    AddCorridor(corridor, start, end, farEnd->isHorizontal);
}

const MinimapManager::MinimapRoom& MinimapManager::GetRoom(RoomInstance& room, Vec2 position) {
    // A room reached a second time, by another door, keeps its first tile and position.
    if (const MinimapRoom* known = FindEntry(_minimapRooms, room)) {
        known->SetActive(true);
        return *known;
    }
    const Ref<Object> tile = _roomTemplate->Instantiate({.parent = _roomsContainer});
    CheckIcon(*tile, room.DisplayName());
    tile->SetLocalPosition(position);
    return _minimapRooms.emplace_back(tile, room);
}

void MinimapManager::AddCorridor(RoomInstance& corridor, Vec2 start, Vec2 end, bool isHorizontal) {
    if (const MinimapCorridor* known = FindEntry(_minimapCorridors, corridor)) {
        known->SetActive(true);
        return;
    }
    const Ref<Object> bar = _corridorTemplate->Instantiate({.parent = _corridorContainer});
    // The bar is as long as one step, so it runs from the centre of one tile to the centre of the
    // next.
    RectTransform::Of(*bar).SetSizeDelta({_corridorWidth, _roomOffset});
    // A door that runs left to right leads up or down, as the unturned bar does.
    bar->SetLocalRotation(isHorizontal ? 0 : 90);
    bar->SetLocalPosition((start + end) / 2.0f);
    _minimapCorridors.emplace_back(bar, corridor);
}

void MinimapManager::CheckIcon(const Object& tile, std::string_view displayName) const {
    SpritePtr sprite;
    if (displayName == RoomNames::SPAWN) sprite = _spawnIcon;
    if (displayName == RoomNames::END) sprite = _endIcon;
    if (displayName == RoomNames::BOSS) sprite = _bossIcon;
    if (displayName == RoomNames::CHEST) sprite = _chestIcon;
    // An ordinary room leaves the template's icon as it is.
    if (!sprite) return;

    // The icon is the second image found in the tile, so the room template needs at least two, in
    // that order.
    Image& icon = *tile.GetComponentsInChildren<Image>(Object::Search::All).at(1);
    icon.SetSprite(sprite);
    icon.SetColor(Color::White());
}

}  // namespace duskar
