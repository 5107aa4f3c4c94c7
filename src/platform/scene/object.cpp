/*
 * Keeps a scene node's place in the tree, its life, its transform and the components it owns. The
 * local values are what is stored; the world transform is a cache, which a move marks stale down
 * the tree and the next read rebuilds from the parent. Structure changes travel upwards instead,
 * raising a version on the object and its ancestors. Creating, switching and reparenting finish
 * their changes to the tree before they ask the world to refresh activity, since hooks may run
 * then.
 */
#include "platform/scene/object.h"

#include "platform/assets/registry.h"
#include "platform/engine.h"
#include "platform/scene/world.h"

namespace duskar {

Object::Object(std::string name, Object* parent) : _name(std::move(name)), _parent(parent) {
    if (parent) {
        _layer = parent->_layer;
        // A child made under an object that is on its way out is on its way out too.
        _beingDestroyed = parent->_beingDestroyed;
    }
    Siblings().emplace_back(this);
    NoteStructureChange();
}

Object::~Object() {
    for (const Ref<Object>& child : std::exchange(_children, {})) delete child.Get();
    Expire();
    _watchers.clear();
    // Every component is expired before the first one is deleted. They then go last to first, each
    // off the list before its destructor runs.
    for (const auto& component : _components) component->Expire();
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    Ref<Object> object = new Object(std::move(name), parent.Get());
    World::Current().RefreshActivity({&object, 1});
    return object;
}

std::string Object::Path() const { return (_parent ? _parent->Path() : "") + "/" + _name; }

void Object::SetLayer(Layer layer) {
    _layer = layer;
    for (Component* watcher : _watchers) watcher->OnMoved();
}

void Object::SetActive(bool on) {
    if (on == _switchedOn) return;
    _switchedOn = on;
    NoteStructureChange();
    const Ref<Object> self = this;
    World::Current().RefreshActivity({&self, 1});
}

void Object::Destroy() {
    // Tests the object's own request, not `_beingDestroyed`: an object that is going only because
    // of an ancestor can still be queued in its own right.
    if (std::exchange(_destroyRequested, true)) return;
    UpdateBeingDestroyed();
    World::Current().QueueDestruction(*this);
}

void Object::UpdateBeingDestroyed() {
    // Worked out afresh instead of just set, so that a child moved out from under a doomed parent
    // is spared, unless it was asked to go itself.
    _beingDestroyed = _destroyRequested || (_parent && _parent->_beingDestroyed);
    for (const Ref<Object>& child : _children) child->UpdateBeingDestroyed();
}

void Object::KeepAcrossScenes() {
    SetParent({});
    _keptAcrossScenes = true;
}

std::vector<Ref<Object>>& Object::Siblings() const { return _parent ? _parent->_children : World::Current().Roots(); }

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    if (parent == _parent) return;
    // A cycle would leave walks up the parents, such as `Path`, without an end.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    // Read before the parent changes, because all three depend on the old ancestors.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();

    // Noted twice: here for the old ancestors, and again below for the new ones.
    NoteStructureChange();
    std::erase(Siblings(), this);
    _parent = parent.Get();
    Siblings().emplace_back(this);
    NoteStructureChange();
    UpdateBeingDestroyed();
    // The local values have not changed, but the world transform they lead to may have.
    NoteMove();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 inherited = parent ? parent->WorldScale() : Vec2(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is
        // flattened to 0 on either axis there is nothing to divide by, and the local scale stays.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
    }
    const Ref<Object> self = this;
    World::Current().RefreshActivity({&self, 1});
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places without the object itself. In A, B, C, moving A to 2 gives B, C, A,
    // and so does 9, which is clamped to 2.
    siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteStructureChange();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Ref<Object> Object::Find(std::string_view path) const {
    // A null object stands for the top of the scene, through which ".." can lead to another root.
    Object* object = const_cast<Object*>(this);
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash. The last step has no slash, so for "Hand" the 5 is cut to
        // 4.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == ".") continue;
        if (step == "..") {
            if (!object) return {};
            object = object->_parent;
            continue;
        }
        const auto& children = object ? object->_children : World::Current().Roots();
        const auto child = std::ranges::find_if(children, [&](const Ref<Object>& c) { return c->_name == step; });
        if (child == children.end()) return {};
        object = child->Get();
    }
    return object;
}

void Object::NoteStructureChange() {
    for (Object* object = this; object; object = object->_parent) ++object->_structureVersion;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) NoteMove();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) NoteMove();
}

void Object::SetLocalEuler(Vec3 degrees) {
    if (std::exchange(_localEuler, degrees) != degrees) NoteMove();
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Inverse().Point(position) : position);
}

float Object::Rotation() const {
    if (!_parent) return _localEuler.z;
    const bool mirrored = _parent->WorldTransform().Determinant() < 0;
    // Under a parent turned by 30, a local 10 gives 40, or 20 if the parent is mirrored.
    // `SetRotation` undoes the same rule.
    return _parent->Rotation() + (mirrored ? -_localEuler.z : _localEuler.z);
}

void Object::SetRotation(float degrees) {
    if (!_parent) return SetLocalRotation(degrees);
    const float turn = degrees - _parent->Rotation();
    SetLocalRotation(_parent->WorldTransform().Determinant() < 0 ? -turn : turn);
}

Vec2 Object::WorldScale() const { return Vec2(_localScale) * (_parent ? _parent->WorldScale() : Vec2(1)); }

void Object::NoteMove() {
    // Raised before the early return, so that the version counts moves of an object that is
    // already stale.
    ++_transformVersion;
    // An object already out of date has told its children and watchers since its transform was last read, and none
    // of them can have been brought up to date without it. A thousand shots each carry an unlit light this way.
    if (std::exchange(_worldStale, true)) return;
    for (const Ref<Object>& child : _children) child->NoteMove();
    for (Component* watcher : _watchers) watcher->OnMoved();
}

void Object::UpdateWorldTransform() const {
    const Vec2 axis = _localEuler.z == 0 ? Vec2(1, 0) : DirectionOf(_localEuler.z);
    Affine local{axis * _localScale.x, Vec2(-axis.y, axis.x) * _localScale.y, Vec2(_localPosition)};
    if (_localEuler.x != 0 || _localEuler.y != 0) {
        // The x of a direction is the cosine of its angle. A turn of 60 degrees about y therefore
        // halves the extent along x, and a turn about x does the same to y. The origin is not
        // affected.
        const Vec2 foreshortening(DirectionOf(_localEuler.y).x, DirectionOf(_localEuler.x).x);
        local.x *= foreshortening;
        local.y *= foreshortening;
    }
    // Reading the parent brings the ancestors up to date first. `NoteMove` relies on this: below a
    // stale object nothing is fresh, so it can stop there.
    _worldTransform = _parent ? _parent->WorldTransform() * local : local;
    _worldStale = false;
}

Affine Object::DrawTransform() const {
    Affine transform = WorldTransform();
    // Offsets add up in world units, unturned and unscaled: (1, 0) here and (0, 2) on the parent
    // shift the drawing by (1, 2).
    for (const Object* object = this; object; object = object->_parent) transform.origin += object->_drawOffset;
    return transform;
}

void Object::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    component->_object = this;
    component->_frameHooks = frameHooks;
    _components.push_back(std::move(component));
}

void Object::Add(std::unique_ptr<Component> component, uint8_t frameHooks) {
    Attach(std::move(component), frameHooks);
    NoteStructureChange();
    // Comes last, since the component needs its object and its place in the list before the world
    // deals with it.
    World::Current().Refresh(*_components.back());
}

Ref<Component> Object::AddComponent(std::string_view className) {
    const ClassInfo* info = Engine::Current().Classes().Find(className);
    // A known class without a factory gives an empty handle as well.
    if (!info || !info->newComponent) return {};
    std::unique_ptr<Component> component(info->newComponent());
    // Taken before the move below, which leaves `component` null.
    Ref<Component> added = component.get();
    Add(std::move(component), info->frameHooks);
    return added;
}

}  // namespace duskar
