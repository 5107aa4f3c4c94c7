// What the engine is made of.
#include "platform/ads/placeholder_ad_network.h"
#include "platform/animation/animation_system.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/registry.h"
#include "platform/audio/audio_system.h"
#include "platform/core/main_thread.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/net/http.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene_changer.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/settings_system.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/ui_system.h"
#include "platform/video/video_player.h"

namespace duskar {

void RegisterAudio(Registry& registry);
void RegisterRender(Registry& registry);
void RegisterPhysics(Registry& registry);
void RegisterNavigation(Registry& registry);
void RegisterLayoutGenerator(Registry& registry);
void RegisterUI(Registry& registry);

void Engine::AddSystems() {
    RegisterAudio(*_registry);
    RegisterRender(*_registry);
    RegisterPhysics(*_registry);
    RegisterNavigation(*_registry);
    RegisterLayoutGenerator(*_registry);
    RegisterUI(*_registry);
    _registry->Add<VideoPlayer>();
    _registry->Add<PlaceholderAdNetwork>();

    // In the order in which each step of a frame calls them.
    AddSystem<DataFolderLock>(_options);  // first: nothing touches the data folder of another running copy
    AddSystem<AssetStore>(_options.gameData);
    AddSystem<FileWriter>();  // before the settings, which it outlives
    AddSystem<SettingsSystem>(_options);
    AddSystem<RenderSystem>(_options);  // early, since the others find its window
    AddSystem<InputSystem>(_options);
    AddSystem<AudioSystem>(_options);
    AddSystem<World>();
    AddSystem<SceneChanger>();
    AddSystem<PhysicsSystem>();
    AddSystem<Scheduler>();
    AddSystem<TweenPlayer>();
    AddSystem<AnimationSystem>();
    RegisterAnimation(*_registry);
    AddSystem<UISystem>();
    AddSystem<HttpClient>();
    AddSystem<MainThread>();
}

}  // namespace duskar
