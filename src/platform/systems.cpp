// What the engine is made of.
#include "platform/assets/asset_store.h"
#include "platform/assets/registry.h"
#include "platform/engine.h"
#include "platform/scene/scene_changer.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_player.h"

namespace duskar {

void Engine::AddSystems() {
    // In the order in which each step of a frame calls them.
    AddSystem<AssetStore>();
    AddSystem<World>();
    AddSystem<SceneChanger>();
    AddSystem<Scheduler>();
    AddSystem<TweenPlayer>();
}

}  // namespace duskar
