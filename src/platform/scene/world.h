#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/system.h"
#include "platform/scene/component.h"

namespace duskar {

/// Owns the objects, and runs their components' hooks in the order that the scene model promises.
class World : public System {
public:
    static World& Current() { return Get<World>(); }

    std::vector<Ref<Object>>& Roots() { return _roots; }

    /// Brings the activity of these objects and their descendants in line with their switches.
    void RefreshActivity(std::span<const Ref<Object>> objects);
    /// Brings one component in line with its own switch and its object's activity.
    void Refresh(Component& component);

    void RunStarts();
    void RunHook(FrameHook hook);

    void QueueDestruction(Object& object) { _doomedObjects.emplace_back(&object); }
    void QueueDestruction(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyQueued();

    enum class Kept { Stay, Go };
    void DestroyScene(Kept kept);
    /// Frees an object that has left its hooks behind, or never had any.
    static void Delete(Object& object);

private:
    using Components = std::vector<Ref<Component>>;

    static void SpreadActivity(Object& object, Components& changed);
    static void Create(Component& component);
    static void Finish(Component& component);
    static bool TakesFrameHooks(const Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyNow(Component& component);

    std::vector<Ref<Object>> _roots;
    std::array<std::vector<Component*>, START_HOOK + 1> _lists;  // in order of enabling, with null for who has left
    std::vector<Ref<Object>> _doomedObjects;
    Components _doomedComponents;
};

}  // namespace duskar
