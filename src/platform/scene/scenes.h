#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

/// A scene on its way in.
struct SceneLoad {
    /// The most that a load reports before its scene is activated.
    static constexpr float READY_PROGRESS = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The running scene, and changes to another. A scene is the file data/scenes/<name>.yaml, which holds the list
/// `objects`; its index is its place in the list that the engine was given. Changes happen between frames, and a later
/// request replaces an earlier one.
namespace Scenes {

void Load(std::string_view name);
void Load(int index);
/// Reads the scene over the next frames, and activates it as soon as `allowActivation` lets it.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(int index);

const std::string& ActiveName();
/// A change has been asked for and is not over: the next scene is being read, or waits to be activated.
bool IsChanging();
/// -1 for a scene that is not in the list.
int ActiveIndex();
/// Raised after the new scene's `OnEnable`s and before its `Start`s.
Event<>& OnLoaded();

/// The objects at the top of the scene, those kept from earlier scenes among them.
const std::vector<Ref<Object>>& Roots();
/// The first active object with that name or tag.
Ref<Object> FindNamed(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
/// Follows a path from the top, such as "HUD/Bars", whether or not the objects are active.
Ref<Object> FindPath(std::string_view path);

template <class T>
std::vector<Ref<T>> FindComponents(Object::Search search = Object::Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
        if (search == Object::Search::ActiveOnly && !root->IsActive()) continue;
        for (Ref<T>& match : root->GetComponentsInChildren<T>(search)) found.push_back(std::move(match));
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Object::Search search = Object::Search::ActiveOnly) {
    for (const Ref<Object>& root : Roots()) {
        if (search == Object::Search::ActiveOnly && !root->IsActive()) continue;
        if (Ref<T> match = root->GetComponentInChildren<T>(search)) return match;
    }
    return {};
}

}  // namespace Scenes
}  // namespace duskar
