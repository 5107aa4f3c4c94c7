#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/layout_generator/level_planner.h"
#include "platform/scene/component.h"

namespace duskar {

/// A room or a corridor, drawn as characters. A `TileSet` turns the looks that its legend names into tiles and objects.
///
///     type: RoomTemplate
///     root: {children: [{name: Enemies, active: false}]}  # the room's own object, if it needs more than a name
///     legend:
///       "#": wall                                         # a look...
///       ".": floor
///       L: [floor, lamp]                                  # ...or several
///       D: {look: wall, door: floor}                      # a doorway: its look when unused, and when used
///       S: {look: floor, object: {name: Spawn}}           # an object, written in place or as a template's path
///       e: {look: floor, object: templates/enemies/enemy, under: Enemies}
///     grid: |
///       ###DDD###
///       #L..e..L#
///       D.......D
///       D...S...D
///       #########
///
/// - Rooms share a legend by taking a record without a grid as their base, with `use`, and may add to it.
/// - A space is no part of the room. If the first row starts with one, open the grid with `|2`.
/// - A doorway is a rectangle of door characters with the outside on one side. A corridor has two, at opposite ends,
///   and joins only doorways of their width.
/// - The root stands at the centre of the grid, and an object at the centre of its cell plus its own `position`.
///   `under` is a path from the root; what is missing of it is made.
/// - Objects are made in the order of their characters and then in reading order, so 1 2 3 4 can number a route.
class RoomTemplate : public Record {
public:
    /// What a character stands for.
    struct Symbol {
        static void Describe(Fields<Symbol>& fields);

        /// These two are a name or a list of names. They keep their place in the file, for errors.
        DataNode look;
        DataNode door;
        const Template* object = nullptr;
        std::string under;
    };

    /// A symbol and the cells that show it. Cell (0, 0) is the grid's lower left one.
    struct Marks {
        const Symbol* symbol = nullptr;
        std::vector<Vec2Int> cells;
    };

    /// The grid, read.
    struct Layout {
        Vec2Int size{0};
        std::map<char, Marks> marks;
        Footprint footprint;
    };

    static void Describe(Fields<RoomTemplate>& fields);

    const Template* Root() const { return _root; }
    /// Throws a `DataError` for a faulty grid.
    const Layout& GetLayout() const;

private:
    void SetLegend(const DataNode& legend);
    Layout ReadGrid() const;
    Doorway DoorwayOf(const Rect& block, const CellSet& room) const;

    const Template* _root = nullptr;
    std::map<char, Symbol> _legend;
    DataNode _grid;
    mutable std::optional<Layout> _layout;
};

/// Room templates to choose from: those listed under `rooms`, and all those in the folder or file named by `folder`.
class RoomTemplateSet : public Record {
public:
    static void Describe(Fields<RoomTemplateSet>& fields);

    const std::vector<RoomTemplate*>& Rooms() const { return _rooms; }

private:
    void AddRooms(const std::vector<RoomTemplate*>& rooms);
    void AddFolder(const std::string& folder);

    std::vector<RoomTemplate*> _rooms;
};

}  // namespace duskar
