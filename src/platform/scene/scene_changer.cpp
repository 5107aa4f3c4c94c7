/*
 * Changes scenes between frames, normally in two passes. The first reads the scene's objects and
 * marks the load ready; a later one, once activation is allowed, replaces the old scene and raises
 * `OnLoaded`.
 */
#include "platform/scene/scene_changer.h"

#include "platform/assets/asset_store.h"
#include "platform/assets/object_builder.h"
#include "platform/core/guarded.h"
#include "platform/scene/world.h"

namespace duskar {
namespace {

const std::vector<DataNode>& ObjectsOf(const SceneLoad& load) {
    return System::Get<AssetStore>().SceneObjects("scenes/" + load.name);
}

}  // namespace

std::shared_ptr<SceneLoad> SceneChanger::Request(std::string_view name, float progress) {
    // Starting at `READY_PROGRESS` or above lets the first pass activate.
    _pending = std::make_shared<SceneLoad>(SceneLoad{std::string(name), progress});
    return _pending;
}

void SceneChanger::BetweenFrames() {
    // A load that fails is over as well, so that nobody waits for it for good.
    const std::shared_ptr<SceneLoad> load = std::exchange(_pending, nullptr);
    if (!load) return;
    load->isDone = true;
    Guarded(nullptr, [&] {
        const bool wasRead = load->progress >= SceneLoad::READY_PROGRESS;
        // Read before `Activate` destroys anything, so a failed read leaves the current scene
        // standing.
        ObjectsOf(*load);
        if (wasRead && load->allowActivation) return Activate(*load);
        load->progress = SceneLoad::READY_PROGRESS;
        load->isDone = false;
        // Put back for the next pass, also while activation is held off.
        _pending = load;
    });
}

void SceneChanger::Activate(SceneLoad& load) {
    World::Current().DestroyScene(World::Kept::Stay);
    _activeName = load.name;
    load.progress = 1;
    ObjectBuilder::BuildScene(ObjectsOf(load));
    OnLoaded.Raise();
}

}  // namespace duskar
