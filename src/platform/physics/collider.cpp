#include "platform/physics/collider.h"

#include "platform/assets/fields.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace duskar {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Optional("trigger", &Collider::_trigger);
    fields.Optional("offset", &Collider::SetOffset);
    fields.Optional("excludeLayers", &Collider::_excludeLayers);
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    NoteShapeChange();
}

Ref<Rigidbody> Collider::AttachedBody() const { return GetObject().GetComponentInParent<Rigidbody>(); }

const Shape& Collider::WorldShape() const {
    if (_stale || !_serial || IsShapeOutdated()) {
        _shape = MakeShape(GetObject().WorldTransform() * Affine{.origin = _offset});
        _bounds = _shape.Bounds();
        _stale = false;
    }
    return _shape;
}

const Rect& Collider::Bounds() const {
    WorldShape();
    return _bounds;
}

void Collider::OnCreate() { WatchTransform(); }

void Collider::OnEnable() {
    NoteShapeChange();
    FindBody();
    System::Get<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() { System::Get<PhysicsSystem>().Remove(*this); }

void Collider::OnMoved() {
    NoteShapeChange();
    if (_serial && GetObject().GetLayer() != _listedLayer) System::Get<PhysicsSystem>().Relist(*this);
}

void Collider::FindBody() {
    _body = AttachedBody();
    _parentWhenAttached = GetObject().RawParent();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    Collider::Describe(fields);
    fields.Optional("size", &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    NoteShapeChange();
}

Shape BoxCollider::MakeShape(const Affine& toWorld) const {
    return {Shape::Kind::Box, {toWorld.x * _size.x, toWorld.y * _size.y, toWorld.origin}};
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", &CircleCollider::SetRadius);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    NoteShapeChange();
}

Shape CircleCollider::MakeShape(const Affine& toWorld) const {
    return Shape::Circle(toWorld.origin, std::abs(_radius) * std::max(Length(toWorld.x), Length(toWorld.y)));
}

}  // namespace duskar
