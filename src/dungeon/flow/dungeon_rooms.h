#pragma once

#include <vector>

#include "platform/assets/assets.h"
#include "platform/scene/component.h"

namespace duskar {

class LevelGraph;
class RoomTemplateSet;

/// What a phase gives the level generator: the shapes that its levels may take, and the rooms for each part of them.
class DungeonRooms : public Record {
public:
    static void Describe(Fields<DungeonRooms>& fields);

    LevelGraph* RandomLevelGraph() const;
    LevelGraph* RandomBossLevelGraph() const;
    const std::vector<LevelGraph*>& LevelGraphs() const { return _levelGraphs; }
    const std::vector<LevelGraph*>& BossLevelGraphs() const { return _bossLevelGraphs; }

    RoomTemplateSet* BossTemplate() const { return _bossTemplate; }
    RoomTemplateSet* ChestTemplate() const { return _chestTemplate; }
    RoomTemplateSet* CorridorTemplate() const { return _corridorTemplate; }
    RoomTemplateSet* EndTemplate() const { return _endTemplate; }
    /// The fighting rooms.
    RoomTemplateSet* RoomTemplate() const { return _roomTemplate; }
    RoomTemplateSet* SpawnTemplate() const { return _spawnTemplate; }

private:
    std::vector<LevelGraph*> _levelGraphs;
    std::vector<LevelGraph*> _bossLevelGraphs;
    RoomTemplateSet* _bossTemplate = nullptr;
    RoomTemplateSet* _chestTemplate = nullptr;
    RoomTemplateSet* _corridorTemplate = nullptr;
    RoomTemplateSet* _endTemplate = nullptr;
    RoomTemplateSet* _roomTemplate = nullptr;
    RoomTemplateSet* _spawnTemplate = nullptr;
};

}  // namespace duskar
