/*
 * Carries out one generation: the old level is destroyed, the graph is planned, the pieces are
 * built, and the post-processing steps get the result. `Catalogue` links planner and builder, as
 * the first sees only footprints while the second needs the templates they came from. Planning
 * comes before any object is created, so a graph that cannot be laid out leaves `_level` empty.
 */
#include "platform/layout_generator/level_generator.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/layout_generator/level_builder.h"
#include "platform/layout_generator/level_graph.h"

namespace duskar {
namespace {

/// Hands the planner the footprints of templates, and finds the templates again.
class Catalogue {
public:
    std::vector<const Footprint*> FootprintsOf(const std::vector<RoomTemplateSet*>& sets) {
        std::vector<const Footprint*> footprints;
        for (const RoomTemplateSet* set : sets) {
            if (!set) continue;
            for (const RoomTemplate* room : set->Rooms()) {
                footprints.push_back(&room->GetLayout().footprint);
                // Keyed by address, so the footprint must stay where it is in its template's
                // layout until the level is built.
                _templates[footprints.back()] = room;
            }
        }
        return footprints;
    }

    const RoomTemplate& TemplateOf(const PlacedPiece& piece) const { return *_templates.at(piece.footprint); }

private:
    std::map<const Footprint*, const RoomTemplate*> _templates;
};

std::vector<PlacedPiece> Plan(const LevelGraph& graph, Catalogue& catalogue) {
    LevelRequest request{.connections = graph.connections, .corridors = catalogue.FootprintsOf(graph.corridorSets)};
    for (const LevelGraph::Room& room : graph.rooms) {
        const auto& sets = room.templateSets.empty() ? graph.defaultSets : room.templateSets;
        // The whole label goes in, not the display name, so that an error can tell "Room 1" from
        // "Room 2".
        request.rooms.push_back({room.label, catalogue.FootprintsOf(sets)});
    }
    try {
        return PlanLevel(request, Random::Generator());
    } catch (const LayoutError& error) {
        throw LayoutError(fmt::format("Cannot lay out the level graph \"{}\": {}", graph.AssetPath(), error.what()));
    }
}

}  // namespace

void LevelGenerator::Describe(Fields<LevelGenerator>& fields) {
    fields.Required("tileLayers", &LevelGenerator::_tileLayers);
    fields.Optional("levelGraph", &LevelGenerator::_levelGraph);
    fields.Optional("tileSet", &LevelGenerator::_tileSet);
}

Routine LevelGenerator::Generate() {
    if (_level.root) _level.root->Destroy();
    // Cleared before the wait, so that `Level()` does not refer to the destroyed objects
    // meanwhile.
    _level = {};
    co_await NextFrame();

    Build();
    for (const Ref<LevelPostProcessing>& step : GetObject().GetComponents<LevelPostProcessing>()) step->Run(_level);
}

void LevelGenerator::Build() {
    if (!_levelGraph || !_tileSet) throw LayoutError("The level generator needs a level graph and a tile set");
    Catalogue catalogue;
    const std::vector<PlacedPiece> pieces = Plan(*_levelGraph, catalogue);

    // Nothing in the level wakes before all of it is in place.
    _level.root = Object::Create(LEVEL_OBJECT);
    _level.root->SetActive(false);
    LevelBuilder builder(_level, *_tileSet, _tileLayers, pieces);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The plan has the rooms in graph order and then the corridors: with 4 rooms and 3
        // connections, pieces 0 to 3 are rooms and 4 to 6 corridors.
        if (i < _levelGraph->rooms.size()) {
            builder.AddRoom(catalogue.TemplateOf(pieces[i]), _levelGraph->rooms[i].DisplayName());
        } else {
            builder.AddCorridor(catalogue.TemplateOf(pieces[i]));
        }
    }
    builder.Finish();
    _level.root->SetActive(true);
}

}  // namespace duskar
