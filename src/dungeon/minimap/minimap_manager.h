#pragma once

#include <list>
#include <string_view>

#include "platform/layout_generator/generated_level.h"
#include "platform/render/sprite.h"

namespace duskar {

class Image;
class Template;

/// A schematic map that grows as the player explores: a tile for each room, one step from the room it was reached from,
/// and a bar for each corridor. It shows the current room at its centre, and that room's neighbours. It is hidden in
/// the lobby and in hard mode.
class MinimapManager : public Component {
public:
    /// A room's tile.
    class MinimapRoom {
    public:
        MinimapRoom(const Ref<Object>& tile, RoomInstance& room);

        bool Shows(const RoomInstance& room) const { return _roomInstanceGrid == &room; }
        const Ref<Object>& Tile() const { return _roomRect; }
        Vec2 LocalPosition() const { return _roomRect->LocalPosition(); }
        void SetActive(bool active) const { _roomRect->SetActive(active); }
        void SetRoomSprite(const SpritePtr& sprite) const;
        /// Shows or hides the room's corridors and the rooms at both their ends.
        void ActiveNeighbours(bool active) const;
        void DestroyRoom() const { _roomRect->Destroy(); }

    private:
        Ref<Object> _roomRect;
        Ref<RoomInstance> _roomInstanceGrid;
        Ref<Image> _roomImage;
    };

    /// A corridor's bar.
    class MinimapCorridor {
    public:
        MinimapCorridor(const Ref<Object>& bar, RoomInstance& corridor) : _bar(bar), _corridor(&corridor) {}

        bool Shows(const RoomInstance& corridor) const { return _corridor == &corridor; }
        void SetActive(bool active) const { _bar->SetActive(active); }
        void DestroyCorridor() const { _bar->Destroy(); }

    private:
        Ref<Object> _bar;
        Ref<RoomInstance> _corridor;
    };

    static inline Ref<MinimapManager> Instance;

    static void Describe(Fields<MinimapManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;

    void RestartMinimap();
    /// Makes it the current room.
    void JoinRoom(RoomInstance& room);
    /// Adds the corridor behind a door of the current room, and the room at its other end.
    void AddDoor(const RoomInstance& fromRoom, const DoorInstance& door);

    const std::list<MinimapRoom>& MinimapRooms() const { return _minimapRooms; }
    const std::list<MinimapCorridor>& MinimapCorridors() const { return _minimapCorridors; }

private:
    /// Shows the room's tile, which is made at `position` when there is none.
    const MinimapRoom& GetRoom(RoomInstance& room, Vec2 position);
    void AddCorridor(RoomInstance& corridor, Vec2 start, Vec2 end, bool isHorizontal);
    void CheckIcon(const Object& tile, std::string_view displayName) const;

    Ref<Object> _roomsContainer;
    Ref<Object> _corridorContainer;
    const Template* _roomTemplate = nullptr;
    const Template* _corridorTemplate = nullptr;
    SpritePtr _inRoomSprite;
    SpritePtr _outRoomSprite;
    SpritePtr _spawnIcon;
    SpritePtr _chestIcon;
    SpritePtr _bossIcon;
    SpritePtr _endIcon;
    /// From one tile to the next, in UI units.
    float _roomOffset = 0;
    float _corridorWidth = 0;
    float _minimapMovementDuration = 0;

    std::list<MinimapRoom> _minimapRooms;
    std::list<MinimapCorridor> _minimapCorridors;
    const MinimapRoom* _lastInRoom = nullptr;
};

}  // namespace duskar
