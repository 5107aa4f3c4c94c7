#include "platform/layout_generator/generated_level.h"

#include "platform/layout_generator/level_builder.h"
#include "platform/render/tiles/tile_layer.h"

namespace duskar {
namespace {

Ref<TileLayer> FindTileLayerUnder(const Object& owner, std::string_view name) {
    const Ref<Object> layer = owner.Find(LevelBuilder::TILES_OBJECT)->Find(name);
    return layer ? layer->GetComponent<TileLayer>() : nullptr;
}

}  // namespace

Ref<TileLayer> RoomInstance::FindTileLayer(std::string_view name) const {
    return FindTileLayerUnder(GetObject(), name);
}

Ref<TileLayer> GeneratedLevel::FindTileLayer(std::string_view name) const { return FindTileLayerUnder(*root, name); }

}  // namespace duskar
