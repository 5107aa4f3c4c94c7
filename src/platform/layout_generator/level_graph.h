#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/scene/component.h"

namespace duskar {

class RoomTemplateSet;

/// Which rooms a level has and which of them are joined, written as paths. A room's label is its display name, with a
/// space and anything after it to tell two of a kind apart.
///
///     type: LevelGraph
///     paths:
///       - [Spawn, Room 1, Room 2, End]
///       - [Room 1, Room 3, Chest]
///
/// The template sets may be filled in by code, or authored as `defaultSets`, `corridorSets` and `ownSets` (a map from
/// label to sets). A loop can be laid out only if the templates' doorways happen to line up around it.
class LevelGraph : public Record {
public:
    struct Room {
        std::string label;
        /// Without any, the room is built from the default sets.
        std::vector<RoomTemplateSet*> templateSets;

        std::string DisplayName() const { return label.substr(0, label.find(' ')); }
    };

    static void Describe(Fields<LevelGraph>& fields);

    /// In the order of their first mention.
    std::vector<Room> rooms;
    /// Pairs of indices into `rooms`.
    std::vector<std::pair<int, int>> connections;
    std::vector<RoomTemplateSet*> defaultSets;
    std::vector<RoomTemplateSet*> corridorSets;

private:
    void SetPaths(const std::vector<std::vector<std::string>>& paths);
    void SetOwnSets(const std::map<std::string, std::vector<RoomTemplateSet*>>& sets);
    int FindOrAddRoom(const std::string& label);
};

}  // namespace duskar
