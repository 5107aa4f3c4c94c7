#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/layer.h"

namespace duskar {

class Component;
class World;

/// A node of the scene: a name, a tag, a layer, a transform, children and components.
/// Include "platform/scene/component.h" to use its component templates.
class Object final : public Tracked {
public:
    /// A new, empty, active object under `parent`, or at the top of the scene.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/Root/Child/Name".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    // Life

    /// This object and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    bool IsSwitchedOn() const { return _switchedOn; }
    /// Runs the hooks of whatever becomes active or inactive before it returns.
    void SetActive(bool on);

    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    bool IsBeingDestroyed() const { return _beingDestroyed; }
    /// Moves the object to the top of the scene and lets it outlive scene changes.
    void KeepAcrossScenes();

    // Hierarchy

    Ref<Object> Parent() const { return _parent; }
    /// The parent without the cost of a handle, for the engine's inner loops. May be null.
    Object* RawParent() const { return _parent; }
    /// What a change of parent leaves as it was: the place in the world, or the local values.
    enum class Keep { World, Local };
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::World);

    /// The live list: copy it before a loop that adds, removes or reorders children.
    const std::vector<Ref<Object>>& Children() const { return _children; }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// True for the object itself as well.
    bool IsUnder(const Object& ancestor) const;
    /// Follows a path such as "Body/Hand" or "../Shadow". Empty when it leads nowhere.
    Ref<Object> Find(std::string_view path) const;
    /// Changes whenever anything at or under this object is added, removed, reordered, or switched on or off.
    uint32_t StructureVersion() const { return _structureVersion; }

    // Transform. Angles are degrees, counter-clockwise. A setter that takes a `Vec2` leaves z as it is.

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _localScale.z)); }
    /// Turns about x and y are drawn as the foreshortening that they cause.
    Vec3 LocalEuler() const { return _localEuler; }
    void SetLocalEuler(Vec3 degrees);
    float LocalRotation() const { return _localEuler.z; }
    void SetLocalRotation(float degrees) { SetLocalEuler({_localEuler.x, _localEuler.y, degrees}); }

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    /// The turn about the view axis in the world; a mirrored parent reverses the sense of the local one.
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of this object's scale and its ancestors'.
    Vec2 WorldScale() const;

    /// From local space to the world.
    const Affine& WorldTransform() const {
        if (_worldStale) UpdateWorldTransform();
        return _worldTransform;
    }
    /// Changes whenever the world transform does.
    uint32_t TransformVersion() const {
        // Read up to date, so that the next move is passed down again.
        WorldTransform();
        return _transformVersion;
    }

    /// Shifts where this object and its children are drawn, in world units. Bodies interpolate with it.
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }
    Affine DrawTransform() const;
    Vec2 DrawPosition() const { return DrawTransform().origin; }

    // Components. `T` is a class, a base class or an interface; searches go depth first, starting at this object.

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    /// Empty when no component class has that name.
    Ref<Component> AddComponent(std::string_view className);
    template <class T>
    Ref<T> GetOrAddComponent();

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    enum class Search { ActiveOnly, All };
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

private:
    friend class Component;
    friend class World;
    friend class ObjectBuilder;

    /// Joins the scene as the last child of `parent`, not yet active.
    Object(std::string name, Object* parent);

    template <class T>
    void CollectComponents(Search search, std::vector<Ref<T>>& found) const;
    /// Takes the component without running any hook.
    void Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
    void Add(std::unique_ptr<Component> component, uint8_t frameHooks);
    std::vector<Ref<Object>>& Siblings() const;
    void NoteStructureChange();
    void NoteMove();
    void UpdateBeingDestroyed();
    void UpdateWorldTransform() const;

    std::string _name;
    std::string _tag;
    Layer _layer;
    bool _switchedOn = true;
    bool _active = false;
    bool _destroyRequested = false;
    bool _beingDestroyed = false;  // this object or an ancestor was asked to go
    bool _dying = false;           // its last hooks are running, and nothing can wake it
    bool _keptAcrossScenes = false;

    Object* _parent = nullptr;
    std::vector<Ref<Object>> _children;  // the world owns the objects
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _watchers;
    uint32_t _structureVersion = 0;

    Vec3 _localPosition{0};
    Vec3 _localEuler{0};
    Vec3 _localScale{1};
    Vec2 _drawOffset{0};
    uint32_t _transformVersion = 0;
    mutable bool _worldStale = true;
    mutable Affine _worldTransform;
};

}  // namespace duskar
