#pragma once

#include <vector>

#include "platform/layout_generator/generated_level.h"

namespace duskar {

class LevelGraph;
class Template;
class TileSet;

/// A step that finishes each new level. The generator runs those that are on its own object, in their order.
class LevelPostProcessing : public Component {
public:
    virtual void Run(const GeneratedLevel& level) = 0;
};

/// Builds levels from a `LevelGraph`, dressed by a `TileSet`, under the object "Generated Level".
///
///     LevelGenerator:
///       tileLayers:
///         - {name: Floor, components: {TileLayer: {}}}
///         - {name: Walls, layer: Obstacle, components: {TileLayer: {}, TileCollider: {}}}
///
/// `tileLayers` are the objects of the shared layers; a tile set may paint only on those. `levelGraph` and `tileSet`
/// may be authored too.
class LevelGenerator : public Component {
public:
    static constexpr const char* LEVEL_OBJECT = "Generated Level";

    static void Describe(Fields<LevelGenerator>& fields);

    void SetLevelGraph(LevelGraph* graph) { _levelGraph = graph; }
    void SetTileSet(TileSet* tileSet) { _tileSet = tileSet; }

    /// Destroys the last level and, a frame later, builds the next and runs the post-processing. Throws a `LayoutError`
    /// for a graph that cannot be laid out.
    Routine Generate();

    /// The latest one.
    const GeneratedLevel& Level() const { return _level; }

private:
    void Build();

    std::vector<const Template*> _tileLayers;
    LevelGraph* _levelGraph = nullptr;
    TileSet* _tileSet = nullptr;
    GeneratedLevel _level;
};

}  // namespace duskar
