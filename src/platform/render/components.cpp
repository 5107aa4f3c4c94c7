/*
 * Adds the component types for cameras, lines, particles, sprites and tiles to the registry that
 * the caller passes in, and keeps no state of its own.
 */
#include "platform/assets/registry.h"
#include "platform/render/camera/camera.h"
#include "platform/render/camera/target_group.h"
#include "platform/render/camera/virtual_camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tiles/tile.h"
#include "platform/render/tiles/tile_layer.h"

namespace duskar {

// `Renderer`, the base of `LineRenderer` and `ParticleEffect`, is not itself added.
void RegisterRender(Registry& registry) {
    registry.Add<Camera>();
    registry.Add<LineRenderer>();
    registry.Add<ParticleEffect>();
    registry.Add<SortingGroup>();
    registry.Add<SpriteRenderer>();
    registry.Add<TargetGroup>();
    registry.Add<Tile>();
    registry.Add<TileLayer>();
    registry.Add<VirtualCamera>();
}

}  // namespace duskar
