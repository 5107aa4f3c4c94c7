/*
 * Gives game code plain functions for changing scenes and finding objects, and keeps no state of
 * its own. Requests and their status go through `SceneChanger`, names and indices are matched
 * against the engine's scene list, and searches walk the roots held by the current `World`.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/scene/scene_changer.h"
#include "platform/scene/world.h"

namespace duskar::Scenes {
namespace {

SceneChanger& Changer() { return System::Get<SceneChanger>(); }

// With three scenes, 0 to 2 are accepted, while -1 and 3 throw `std::out_of_range` before any load
// is requested.
const std::string& NameAt(int index) {
    const std::vector<std::string>& scenes = Engine::Current().Options().scenes;
    if (index < 0 || index >= std::ssize(scenes)) throw std::out_of_range(fmt::format("there is no scene {}", index));
    return scenes[index];
}

// Searches depth first, testing a parent before its children. An inactive object is skipped with
// everything below it, and no match gives an empty `Ref`.
template <class Test>
Ref<Object> FindActive(const std::vector<Ref<Object>>& objects, const Test& test) {
    for (const Ref<Object>& object : objects) {
        if (!object->IsActive()) continue;
        if (test(*object)) return object;
        if (Ref<Object> found = FindActive(object->Children(), test)) return found;
    }
    return {};
}

}  // namespace

void Load(std::string_view name) { Changer().Request(name, SceneLoad::READY_PROGRESS); }
void Load(int index) { Load(NameAt(index)); }
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) { return Changer().Request(name, 0); }
std::shared_ptr<SceneLoad> LoadAsync(int index) { return LoadAsync(NameAt(index)); }

const std::string& ActiveName() { return Changer().ActiveName(); }
bool IsChanging() { return Changer().IsChanging(); }

int ActiveIndex() {
    const std::vector<std::string>& scenes = Engine::Current().Options().scenes;
    const auto found = std::ranges::find(scenes, ActiveName());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

Event<>& OnLoaded() { return Changer().OnLoaded; }

const std::vector<Ref<Object>>& Roots() { return World::Current().Roots(); }

Ref<Object> FindNamed(std::string_view name) {
    return FindActive(Roots(), [&](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [&](const Object& object) { return object.HasTag(tag); });
}

// The path is followed from the first root, so "HUD/Bars" becomes "../HUD/Bars". Without roots
// there is nothing to start from.
Ref<Object> FindPath(std::string_view path) {
    return Roots().empty() ? nullptr : Roots().front()->Find("../" + std::string(path));
}

}  // namespace duskar::Scenes
