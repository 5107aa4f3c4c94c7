/*
 * Builds the lists of rooms and connections from authored labels. Both setters resolve a label
 * through `FindOrAddRoom`, which matches it whole and only appends, so an index once given keeps
 * pointing to the same room.
 */
#include "platform/layout_generator/level_graph.h"

#include "platform/assets/fields.h"
#include "platform/layout_generator/room_template.h"

namespace duskar {

void LevelGraph::Describe(Fields<LevelGraph>& fields) {
    fields.Required("paths", &LevelGraph::SetPaths);
    fields.Optional("defaultSets", &LevelGraph::defaultSets);
    fields.Optional("corridorSets", &LevelGraph::corridorSets);
    fields.Optional("ownSets", &LevelGraph::SetOwnSets);
}

void LevelGraph::SetPaths(const std::vector<std::vector<std::string>>& paths) {
    for (const std::vector<std::string>& path : paths) {
        std::optional<int> previous;
        for (const std::string& label : path) {
            const int room = FindOrAddRoom(label);
            if (previous) {
                // Paths may share a stretch.
                const std::pair<int, int> connection = std::minmax(*previous, room);
                // The smaller index comes first, so a path from room 1 back to room 0 gives (0, 1)
                // again and is not added twice.
                if (std::ranges::count(connections, connection) == 0) connections.push_back(connection);
            }
            previous = room;
        }
    }
}

void LevelGraph::SetOwnSets(const std::map<std::string, std::vector<RoomTemplateSet*>>& sets) {
    for (const auto& [label, ownSets] : sets) {
        // A label that no path mentions becomes a room without connections, which the planner
        // rejects if there are other rooms.
        const int room = FindOrAddRoom(label);
        rooms[room].templateSets = ownSets;
    }
}

int LevelGraph::FindOrAddRoom(const std::string& label) {
    const auto index = std::ranges::find(rooms, label, &Room::label) - rooms.begin();
    if (index == std::ssize(rooms)) rooms.push_back({label});
    return int(index);
}

}  // namespace duskar
