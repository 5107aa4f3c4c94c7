#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/member_key.h"
#include "platform/core/time.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace duskar {

class Collider;
struct DelayedCall;

template <class T>
class Fields;

/// A piece of behaviour on an object. A subclass overrides the hooks it needs and lists what data may author in
/// `static void Describe(Fields<Subclass>&)`. Its constructor runs before it has an object, and does nothing.
class Component : public Tracked {
public:
    Component();
    ~Component() override;

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    /// After `WatchTransform`: the object's world transform or its layer was written. Only take note here.
    virtual void OnMoved() {}

    Object& GetObject() const { return *_object; }
    std::string DebugName() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component alone at the end of the frame. For the whole object: `GetObject().Destroy()`.
    void DestroyComponent();
    bool IsBeingDestroyed() const { return _beingDestroyed; }

    Vec2 Position() const { return _object->Position(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or this component is
    /// destroyed. On an inactive object it does not start, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a member function of this component after scaled seconds, even if it is inactive by then.
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        InvokeRepeating(method, seconds, 0);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float firstSeconds, float periodSeconds) {
        Schedule(method, firstSeconds, periodSeconds,
                 [](Component& self, MemberKey key) { (static_cast<T&>(self).*key.As<void (T::*)()>())(); });
    }
    /// Cancels every pending call of that member function.
    void CancelInvoke(MemberKey method);
    void CancelAllInvokes();
    bool IsInvoking(MemberKey method) const;

protected:
    /// Asks for `OnMoved` calls from now on.
    void WatchTransform();

private:
    friend class Object;
    friend class World;
    friend class ObjectBuilder;
    friend class Scheduler;

    void Schedule(MemberKey method, float seconds, float period, void (*call)(Component&, MemberKey));

    Object* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _beingDestroyed = false;
    uint8_t _frameHooks = 0;
    std::array<int, 4> _listSlots{};  // where the world's hook lists hold this component while it is live
    std::vector<RoutineHandle> _routines;
    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
};

/// The hooks that the world calls from lists.
enum FrameHook : uint8_t { UPDATE_HOOK, FIXED_UPDATE_HOOK, LATE_UPDATE_HOOK, START_HOOK };

/// A bit for each per-frame hook that `T` overrides. A hook that is out of reach here is overridden too.
template <class T>
constexpr uint8_t FrameHooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    constexpr bool fixedUpdate = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
    constexpr bool lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    return update << UPDATE_HOOK | fixedUpdate << FIXED_UPDATE_HOOK | lateUpdate << LATE_UPDATE_HOOK;
}

template <class T, class... Args>
Ref<T> Object::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Add(std::move(component), FrameHooksOf<T>());
    return added;
}

template <class T>
Ref<T> Object::GetOrAddComponent() {
    Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
}

template <class T>
Ref<T> Object::GetComponent() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
}

template <class T>
Ref<T> Object::GetComponentInParent() const {
    for (const Object* object = this; object; object = object->_parent) {
        if (Ref<T> match = object->GetComponent<T>()) return match;
    }
    return {};
}

template <class T>
Ref<T> Object::GetComponentInChildren(Search search) const {
    if (Ref<T> match = GetComponent<T>()) return match;
    for (const Ref<Object>& child : _children) {
        if (search == Search::ActiveOnly && !child->IsActive()) continue;
        if (Ref<T> match = child->GetComponentInChildren<T>(search)) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(Search search) const {
    std::vector<Ref<T>> found;
    CollectComponents(search, found);
    return found;
}

template <class T>
void Object::CollectComponents(Search search, std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const Ref<Object>& child : _children) {
        if (search == Search::All || child->IsActive()) child->CollectComponents(search, found);
    }
}

}  // namespace duskar
