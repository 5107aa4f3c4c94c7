#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/scene/component.h"

namespace duskar {

class Tile;

/// Dresses rooms: says what the looks that their legends name, such as `wall`, are made of in one kind of place.
///
///     type: TileSet
///     tiles:                 # look: {tile layer: tile}
///       floor: {Floor: records/tiles/plains/floor}
///       wall: {Walls: records/tiles/plains/wall, Other 1: records/tiles/shadow}
///     objects:               # look: template
///       lamp: templates/props/plains_lamp
///     surroundings:          # looks for the cells outside the rooms, by their distance from the nearest room
///       - {look: grass, within: 12}
///       - {look: tree, from: 2, within: 12, chance: 0.1}
class TileSet : public Record {
public:
    struct Surrounding {
        static void Describe(Fields<Surrounding>& fields);

        DataNode look;
        int from = 1;
        int within = 1;
        float chance = 1;
    };

    struct Look {
        /// By the name of their layer.
        std::map<std::string, Tile*> tiles;
        const Template* object = nullptr;
    };

    static void Describe(Fields<TileSet>& fields);

    /// Throws a `DataError` at the place of `name` when there is no such look.
    const Look& LookNamed(const DataNode& name) const;
    const std::vector<Surrounding>& Surroundings() const { return _surroundings; }

private:
    void SetTiles(const std::map<std::string, std::map<std::string, Tile*>>& tiles);
    void SetObjects(const std::map<std::string, const Template*>& objects);

    std::map<std::string, Look> _looks;
    std::vector<Surrounding> _surroundings;
};

}  // namespace duskar
