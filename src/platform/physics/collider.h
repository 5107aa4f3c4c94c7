#pragma once

#include <memory>

#include "platform/physics/collision_filter.h"
#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace duskar {

class Rigidbody;
class SolidShape;

/// An area of its object that blocks others or, as a trigger, only notices them. It follows the object's transform,
/// and belongs to the nearest `Rigidbody` on or above the object; without one it is a fixed obstacle.
///
/// Two colliders meet when data/collisions.yaml pairs their layers, neither excludes the other's layer, and they do not
/// share an object or a body. If one is a trigger, the components on both objects get `OnTriggerEnter` and
/// `OnTriggerExit` after the physics step. Switching a collider off gives its exits at once.
///
/// Fields: `trigger`, `offset`, `excludeLayers`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    LayerMask ExcludeLayers() const { return _excludeLayers; }
    void SetExcludeLayers(LayerMask layers) { _excludeLayers = layers; }

    Ref<Rigidbody> AttachedBody() const;

    /// These two also work while the collider is off.
    const Shape& WorldShape() const;
    const Rect& Bounds() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    /// `toWorld` includes the offset.
    virtual Shape MakeShape(const Affine& toWorld) const = 0;
    /// For a shape that depends on something which gives no notice of changes.
    virtual bool IsShapeOutdated() const { return false; }
    void NoteShapeChange() { _stale = true; }

private:
    friend class PhysicsSystem;
    friend class Rigidbody;
    friend class TriggerContacts;

    void FindBody();

    bool _trigger = false;
    Vec2 _offset{0};
    LayerMask _excludeLayers;

    mutable bool _stale = true;
    mutable Shape _shape;
    mutable Rect _bounds;

    /// Counts up with every collider that is switched on, which gives results an order. Zero while it is off.
    uint64_t _serial = 0;
    Layer _listedLayer;
    size_t _listSlot = 0;
    CollisionFilter _filter;
    Ref<Rigidbody> _body;
    const Object* _parentWhenAttached = nullptr;
    std::unique_ptr<SolidShape> _solid;
    bool _solidIsOnBody = false;
};

/// A rectangle that turns and scales with its object. Field: `size`.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Shape MakeShape(const Affine& toWorld) const override;

    Vec2 _size{1};
};

/// A circle that grows with the larger of its object's two scales. Field: `radius`.
class CircleCollider : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape MakeShape(const Affine& toWorld) const override;

    float _radius = 0.5f;
};

}  // namespace duskar
