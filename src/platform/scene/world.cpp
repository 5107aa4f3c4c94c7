/*
 * Keeps components' hooks in step with the activity of their objects, and frees both. A switch
 * spreads down the tree first, and only then do hooks run for the components it touched. Live
 * components sit in one list per frame hook, which `RunHook` walks after any waiting `Start`s.
 * Destruction takes the same road: dying objects become inactive, then get `OnDestroy`, and are
 * deleted last.
 */
#include "platform/scene/world.h"

#include "platform/core/guarded.h"

namespace duskar {
namespace {

constexpr int NO_SLOT = -1;

void Call(Component& component, void (Component::*hook)()) {
    Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

// Children read their parent's `_active`, so it is set before going down. Where nothing changes
// the walk stops, since the descendants already agree. A child that is switched off stays inactive
// when its parent comes back.
void World::SpreadActivity(Object& object, Components& changed) {
    const bool active = object._switchedOn && !object._dying && (!object._parent || object._parent->_active);
    if (active == object._active) return;

    object._active = active;
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (const Ref<Object>& child : object._children) SpreadActivity(*child, changed);
}

void World::RefreshActivity(std::span<const Ref<Object>> objects) {
    Components changed;
    for (const Ref<Object>& object : objects) SpreadActivity(*object, changed);

    // Any hook may switch these objects again, so each call looks at the state as it is by then.
    for (const Ref<Component>& component : changed) Create(*component);
    // A separate pass, so that an `OnEnable` can rely on the `OnCreate` of the other components in
    // the same change.
    for (const Ref<Component>& component : changed) Refresh(*component);
}

// Only the object's activity counts, so a disabled component on an active object is created too.
// The flag is set before the hook, which keeps a nested refresh from running it twice.
void World::Create(Component& component) {
    if (component._created || !component._object->_active) return;
    component._created = true;
    Call(component, &Component::OnCreate);
}

// `OnCreate` may flip the switch, so `live` is worked out after it. `_live` and the lists are
// updated before the hook, so a hook that switches the component again starts from a settled
// state.
void World::Refresh(Component& component) {
    Create(component);
    const bool live = component._enabled && component._object->_active;
    if (live == component._live) return;

    component._live = live;
    live ? Enlist(component) : Delist(component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::Enlist(Component& component) {
    // `!` binds first, then `<<`, then `|`: a component that has not started gets the `START_HOOK`
    // bit added to its own hooks.
    const int hooks = component._frameHooks | !component._started << START_HOOK;
    for (size_t hook = 0; hook < _lists.size(); ++hook) {
        const bool wanted = (hooks >> hook) & 1;
        component._listSlots[hook] = wanted ? static_cast<int>(_lists[hook].size()) : NO_SLOT;
        if (wanted) _lists[hook].push_back(&component);
    }
}

// Places are emptied, not erased, because erasing would shift the slots of others and upset a walk
// in progress.
void World::Delist(Component& component) {
    for (size_t hook = 0; hook < _lists.size(); ++hook) {
        const int slot = std::exchange(component._listSlots[hook], NO_SLOT);
        if (slot != NO_SLOT) _lists[hook][slot] = nullptr;
    }
}

bool World::TakesFrameHooks(const Component& component) {
    return !component._beingDestroyed && !component._object->_beingDestroyed;
}

// The slot is given up before `Start` runs. Otherwise a later `Delist` would write to a place that
// `clear` has removed.
void World::RunStarts() {
    // The list grows while it is walked, as a `Start` enables more.
    std::vector<Component*>& waiting = _lists[START_HOOK];
    size_t next = 0;
    while (next < waiting.size()) {
        Component* component = waiting[next++];
        if (!component) continue;
        component->_listSlots[START_HOOK] = NO_SLOT;
        component->_started = true;
        if (TakesFrameHooks(*component)) Call(*component, &Component::Start);
    }
    waiting.clear();
}

void World::RunHook(FrameHook hook) {
    // Indexed by `FrameHook`, so the order here must match that enum.
    static constexpr std::array HOOKS{&Component::Update, &Component::FixedUpdate, &Component::LateUpdate};
    RunStarts();

    std::vector<Component*>& list = _lists[hook];
    // Closing the gaps moves entries, so slots are numbered anew: in [A, null, C], C goes from
    // slot 2 to 1. Components enabled during the walk land beyond `count` and wait for the next
    // run.
    std::erase(list, nullptr);
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) list[i]->_listSlots[hook] = i;

    for (int i = 0; i < count; ++i) {
        if (list[i] && TakesFrameHooks(*list[i])) Call(*list[i], HOOKS[hook]);
    }
}

// Hooks may queue more destruction, hence the loop. Each queue is swapped out first, so that new
// entries do not grow the vector being walked.
void World::DestroyQueued() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        std::vector<Ref<Object>> objects = std::exchange(_doomedObjects, {});
        std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
        DestroyNow(objects);
    }
}

void World::DestroyScene(Kept kept) {
    // Last hooks may make objects of their own, which belong to the old scene too.
    bool anyLeft = true;
    while (anyLeft) {
        anyLeft = false;
        for (const Ref<Object>& root : _roots) {
            if (root->_keptAcrossScenes && kept == Kept::Stay) continue;
            root->Destroy();
            anyLeft = true;
        }
        DestroyQueued();
    }
}

/// Nothing is freed until every hook has run, so those who go together can still use one another.
void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    // `_dying` makes `SpreadActivity` count the object as inactive, so its whole subtree is
    // disabled before the first `OnDestroy`.
    for (const Ref<Object>& object : objects) object->_dying = true;
    RefreshActivity(objects);
    for (const Ref<Object>& object : objects) {
        for (const auto& component : object->GetComponentsInChildren<Component>(Object::Search::All))
            Finish(*component);
    }
    for (const Ref<Object>& object : objects) {
        // Checked again, as an earlier deletion in this loop may have taken this object too, for
        // instance when it was queued twice.
        if (object) Delete(*object);
    }
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    Finish(component);

    Object& object = *component._object;
    component.Expire();
    std::erase(object._watchers, &component);
    const auto slot = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    // Held here until the function returns, so the component is freed after it has left the
    // object's list.
    const std::unique_ptr<Component> freed = std::move(*slot);
    object._components.erase(slot);
    object.NoteStructureChange();
}

// Clearing `_created` limits `OnDestroy` to components that had `OnCreate`, and to one call even
// if parent and child are both in the batch.
void World::Finish(Component& component) {
    if (std::exchange(component._created, false)) Call(component, &Component::OnDestroy);
}

void World::Delete(Object& object) {
    object.NoteStructureChange();
    std::erase(object.Siblings(), &object);
    delete &object;
}

}  // namespace duskar
