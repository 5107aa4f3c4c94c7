/*
 * Turns a room's legend and character grid into a layout: the cells of each character, the
 * footprint and the doorways. Loading fills in the legend and the grid; the first `GetLayout`
 * parses them and keeps the result. `ReadGrid` groups the door cells into rectangles, and
 * `DoorwayOf` finds the one side of each that leads out. A set asks for each room's layout before
 * adding it, so a faulty grid fails there.
 */
#include "platform/layout_generator/room_template.h"

#include <sstream>

#include <fmt/format.h>

#include "platform/assets/fields.h"

namespace duskar {
namespace {

std::vector<std::string> RowsOf(const std::string& grid) {
    std::vector<std::string> rows;
    std::istringstream text(grid);
    // A row of nothing but spaces gives `npos`, and `npos + 1` wraps to 0, so all its text is
    // erased but it still counts as a row.
    for (std::string row; std::getline(text, row);) rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    return rows;
}

/// The row of the block that lies furthest along `facing`.
Doorway SideOf(const Rect& block, Vec2Int facing) {
    const Vec2Int size(block.Size());
    // `max(facing, 0)` moves to the far end only for a positive direction. A 3 by 1 block at (3,
    // 4) facing (1, 0) gives cell (5, 4), width 1 and depth 3; facing (0, 1) it gives cell (3, 4),
    // width 3 and depth 1.
    const Vec2Int cell = Vec2Int(block.min) + glm::max(facing, 0) * (size - 1);
    return facing.x == 0 ? Doorway{cell, facing, size.x, size.y} : Doorway{cell, facing, size.y, size.x};
}

bool LeadsOutside(const Doorway& doorway, const CellSet& room) {
    for (int i = 0; i < doorway.width; ++i) {
        const Vec2Int cell = doorway.cell + doorway.Along() * i;
        // Along the whole width, the cell in front must be outside the room and the cell behind
        // the doorway's full depth inside it.
        if (room.Contains(cell + doorway.facing) || !room.Contains(cell - doorway.facing * doorway.depth)) return false;
    }
    return true;
}

}  // namespace

void RoomTemplate::Symbol::Describe(Fields<Symbol>& fields) {
    fields.Optional("look", &Symbol::look);
    fields.Optional("door", &Symbol::door);
    fields.Optional("object", &Symbol::object);
    fields.Optional("under", &Symbol::under);
}

void RoomTemplate::Describe(Fields<RoomTemplate>& fields) {
    fields.Optional("root", &RoomTemplate::_root);
    fields.Required("legend", &RoomTemplate::SetLegend);
    fields.Optional("grid", &RoomTemplate::_grid);
}

void RoomTemplate::SetLegend(const DataNode& legend) {
    for (const DataNode& entry : legend.Entries()) {
        if (entry.Key().size() != 1) entry.Fail("a legend's key is one character");
        // The map is not cleared first, so a second call adds to the legend and replaces the
        // characters it already has.
        _legend[entry.Key().front()] = entry.IsMap() ? Decoded<Symbol>(entry) : Symbol{.look = entry};
    }
}

const RoomTemplate::Layout& RoomTemplate::GetLayout() const {
    if (!_layout) _layout = ReadGrid();
    return *_layout;
}

RoomTemplate::Layout RoomTemplate::ReadGrid() const {
    if (_grid.IsNull()) throw DataError(fmt::format("{}: the room template has no grid", AssetPath()));
    const std::vector<std::string> rows = RowsOf(_grid.Text());

    Layout layout{.size = {0, int(rows.size())}};
    std::vector<Vec2Int> cells;
    std::vector<Vec2Int> doorCells;
    for (int row = 0; row < layout.size.y; ++row) {
        layout.size.x = std::max(layout.size.x, int(rows[row].size()));
        for (int x = 0; x < int(rows[row].size()); ++x) {
            const char character = rows[row][x];
            if (character == ' ') continue;
            const auto symbol = _legend.find(character);
            if (symbol == _legend.end())
                _grid.Fail(fmt::format("'{}' in row {} is not in the legend", character, row + 1));

            // Rows count down from the top and cells up from the bottom: of 5 rows, row 0 gets y 4
            // and row 4 gets y 0.
            const Vec2Int cell(x, layout.size.y - 1 - row);
            // A `std::map` keeps its elements in place, so this pointer into `_legend` holds as
            // long as the entry exists.
            layout.marks[character].symbol = &symbol->second;
            layout.marks[character].cells.push_back(cell);
            cells.push_back(cell);
            if (!symbol->second.door.IsNull()) doorCells.push_back(cell);
        }
    }
    if (cells.empty()) _grid.Fail("the grid is empty");

    layout.footprint.cells = CellSet(cells);
    for (const Rect& block : CellSet(doorCells).Rectangles()) {
        layout.footprint.doorways.push_back(DoorwayOf(block, layout.footprint.cells));
    }
    return layout;
}

Doorway RoomTemplate::DoorwayOf(const Rect& block, const CellSet& room) const {
    std::vector<Doorway> sides;
    for (Vec2Int facing : {Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(-1, 0), Vec2Int(0, -1)}) {
        if (const Doorway side = SideOf(block, facing); LeadsOutside(side, room)) sides.push_back(side);
    }
    // A single door cell at the corner of a solid room leads out two ways, and one with room on
    // all sides leads out none; both fail.
    if (sides.size() != 1) {
        _grid.Fail(fmt::format("the doorway in row {}, column {} must have the outside on exactly one side",
                               room.Max().y - int(block.max.y) + 1, int(block.min.x) + 1));
    }
    return sides.front();
}

void RoomTemplateSet::Describe(Fields<RoomTemplateSet>& fields) {
    fields.Optional("rooms", &RoomTemplateSet::AddRooms);
    fields.Optional("folder", &RoomTemplateSet::AddFolder);
}

void RoomTemplateSet::AddRooms(const std::vector<RoomTemplate*>& rooms) {
    for (RoomTemplate* room : rooms) {
        if (!room) continue;
        room->GetLayout();  // so that a faulty grid shows now, and not in the first level that draws it
        _rooms.push_back(room);
    }
}

void RoomTemplateSet::AddFolder(const std::string& folder) {
    for (const std::string& path : Assets::ListRecords(folder)) AddRooms({&Assets::Load<RoomTemplate>(path)});
}

}  // namespace duskar
