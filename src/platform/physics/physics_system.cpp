/*
 * Runs a fixed step in a set order: colliders are made ready, bodies hand their state to the
 * solver, the solver steps, bodies take the result back, and triggers are compared last. The
 * bodies and the colliders of each layer sit in lists of raw pointers, which they enter through
 * `Add` and leave through `Remove`. Between steps, `Update` lets the bodies refresh their drawing
 * offsets.
 */
#include "platform/physics/physics_system.h"

#include "platform/assets/fields.h"
#include "platform/physics/rigidbody.h"

namespace duskar {
namespace {

constexpr std::string_view MATRIX_FILE = "collisions";

bool Reaches(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void PhysicsSystem::FixedUpdate() {
    // This comes before `BeforeStep`, since it may create the solver body that `BeforeStep` then
    // gives its type, mass and velocity.
    for (const std::vector<Collider*>& layer : _colliders) {
        for (Collider* collider : layer) Prepare(*collider);
    }
    for (Rigidbody* body : _bodies) body->BeforeStep();
    _solver.Step(Time::FIXED_STEP);
    for (Rigidbody* body : _bodies) body->AfterStep();
    // The sweep reads the travel that `AfterStep` has just stored.
    _triggers.Update(_colliders);
}

void PhysicsSystem::Update() {
    for (Rigidbody* body : _bodies) body->Interpolate();
}

template <class T>
void PhysicsSystem::List(std::vector<T*>& list, T& item) {
    item._listSlot = list.size();
    list.push_back(&item);
}

template <class T>
void PhysicsSystem::Unlist(std::vector<T*>& list, T& item) {
    // The last item fills the gap: taking B out of A, B, C leaves A, C, with C's slot now 1. The
    // item must be in this list. If it is the last one itself, both assignments change nothing.
    list.back()->_listSlot = item._listSlot;
    list[item._listSlot] = list.back();
    list.pop_back();
}

void PhysicsSystem::Add(Rigidbody& body) { List(_bodies, body); }

void PhysicsSystem::Remove(Rigidbody& body) { Unlist(_bodies, body); }

void PhysicsSystem::Add(Collider& collider) {
    // Serials start at 1, so 0 marks a collider that is off. Switching on again gives a new
    // serial, which sets old contacts apart from new ones.
    collider._serial = ++_lastSerial;
    // The layer is remembered because `Remove` must look in the list that holds the collider, even
    // if the object's layer has changed since.
    collider._listedLayer = collider.GetObject().GetLayer();
    List(_colliders[collider._listedLayer.index], collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    Unlist(_colliders[collider._listedLayer.index], collider);
    // This comes before the exit hooks run, so a pending enter of this collider no longer counts
    // as current.
    collider._serial = 0;
    collider._solid.reset();
    _triggers.EndAll(collider);
}

void PhysicsSystem::Relist(Collider& collider) {
    Unlist(_colliders[collider._listedLayer.index], collider);
    collider._listedLayer = collider.GetObject().GetLayer();
    List(_colliders[collider._listedLayer.index], collider);
}

std::vector<Collider*> PhysicsSystem::CollidersNear(const Rect& area, LayerMask layers) const {
    std::vector<Collider*> found;
    for (int layer = 0; layer < MAX_LAYERS; ++layer) {
        if (!layers.Contains({layer})) continue;
        for (Collider* collider : _colliders[layer]) {
            if (Reaches(area, collider->Bounds())) found.push_back(collider);
        }
    }
    // Layers are visited one by one and `Unlist` shuffles their lists, so the order of switching
    // on has to be restored here.
    std::ranges::sort(found, {}, &Collider::_serial);
    return found;
}

PhysicsSystem::LayerMatrix PhysicsSystem::LoadMatrix() {
    LayerMatrix matrix;
    for (const DataNode& entry : Assets::Node(MATRIX_FILE).Entries()) {
        const auto layer = Decoded<Layer>(entry.WithText(entry.Key()));
        const auto others = Decoded<LayerMask>(entry);
        // One mention is enough for both sides: an entry for layer 2 that names layer 5 sets bit 5
        // in row 2 and bit 2 in row 5.
        matrix[layer.index] = matrix[layer.index] | others;
        for (int other = 0; other < MAX_LAYERS; ++other) {
            if (others.Contains({other})) matrix[other] = matrix[other] | LayerMask::Of(layer);
        }
    }
    return matrix;
}

void PhysicsSystem::Prepare(Collider& collider) {
    if (!_matrix) _matrix = LoadMatrix();
    const Layer layer = collider._listedLayer;
    collider._filter = {LayerMask::Of(layer).bits, ((*_matrix)[layer.index] & ~collider._excludeLayers).bits};
    if (collider.GetObject().RawParent() != collider._parentWhenAttached) collider.FindBody();
    if (collider._trigger) {
        collider._solid.reset();
    } else {
        PrepareSolid(collider);
    }
}

void PhysicsSystem::PrepareSolid(Collider& collider) {
    // A body that is switched off counts as none, so its colliders stand in the solver on their
    // own.
    Rigidbody* body = collider._body && collider._body->IsActiveAndEnabled() ? collider._body.Get() : nullptr;
    const Vec2 anchor = body ? body->Position() : collider.Position();

    std::shared_ptr<SolidBody> solidBody;
    if (body) {
        solidBody = body->_solid.lock();
    } else if (collider._solid && !collider._solidIsOnBody) {
        solidBody = collider._solid->Body();
        solidBody->SetPosition(anchor);
    }
    // The first solid collider of a body creates the solver body, and the later ones find it
    // through the weak pointer. With no `Rigidbody` nothing sets its type, so it keeps Box2D's
    // default, static.
    if (!solidBody) solidBody = std::make_shared<SolidBody>(_solver, anchor);
    if (body) body->_solid = solidBody;
    collider._solidIsOnBody = body != nullptr;

    Shape shape = collider.WorldShape();
    // With the body at (10, 0) and the collider at (12, 0), the origin becomes (2, 0). It stays so
    // while both move together, and the shape need not be rebuilt.
    shape.frame.origin -= anchor;
    if (collider._solid && collider._solid->Body() == solidBody && collider._solid->Matches(shape, collider._filter))
        return;
    collider._solid = std::make_unique<SolidShape>(std::move(solidBody), std::move(shape), collider._filter);
}

}  // namespace duskar
