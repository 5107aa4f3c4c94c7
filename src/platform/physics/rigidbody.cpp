/*
 * Moves an object by its velocity in three stages: `BeforeStep` copies the state into the solver
 * body, `AfterStep` brings back the move and the velocity that collisions left, and `Interpolate`
 * draws the object between the two ends of that move. Without a solver body the velocity alone
 * gives the move.
 */
#include "platform/physics/rigidbody.h"

#include "platform/assets/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace duskar {
namespace {

constexpr float MIN_MASS = 1e-4f;
/// A body further than this from where its step left it was teleported.
constexpr float TELEPORT_DISTANCE = 1e-3f;

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Optional("type", &Rigidbody::_type);
    fields.Optional("mass", &Rigidbody::SetMass);
    fields.Optional("drag", &Rigidbody::_drag);
}

void Rigidbody::SetMass(float mass) { _mass = std::max(mass, MIN_MASS); }

void Rigidbody::SetVelocity(Vec2 velocity) {
    // An infinite or NaN part makes the squared length non-finite too, so one test covers both
    // axes.
    if (!std::isfinite(SquaredLength(velocity))) throw std::invalid_argument("A body's velocity must be finite");
    _velocity = velocity;
}

void Rigidbody::OnCreate() {
    for (const Ref<Collider>& collider : GetObject().GetComponentsInChildren<Collider>()) collider->FindBody();
}

void Rigidbody::OnEnable() { System::Get<PhysicsSystem>().Add(*this); }

void Rigidbody::OnDisable() {
    System::Get<PhysicsSystem>().Remove(*this);
    // The trigger sweep reads the travel even of a body that is off, so a leftover move would
    // still stretch its colliders' paths.
    _velocity = _travel = Vec2(0);
    GetObject().SetDrawOffset(Vec2(0));
}

void Rigidbody::BeforeStep() {
    // Dividing slows the body without ever turning it round, however large the drag: when drag
    // times step is 1, half the velocity is left.
    _velocity = _type == BodyType::Static ? Vec2(0) : _velocity / (1 + _drag * Time::FIXED_STEP);
    _stepStart = Position();
    if (const std::shared_ptr<SolidBody> solid = _solid.lock()) {
        solid->SetType(_type);
        solid->SetMass(_mass);
        solid->SetPosition(_stepStart);
        solid->SetVelocity(_velocity);
    }
}

void Rigidbody::AfterStep() {
    _travel = _velocity * Time::FIXED_STEP;
    if (const std::shared_ptr<SolidBody> solid = _solid.lock()) {
        _travel = solid->Position() - _stepStart;
        _velocity = solid->Velocity();
    }
    if (_travel != Vec2(0)) GetObject().Translate(_travel);
}

void Rigidbody::Interpolate() {
    // After a teleport the old travel would draw the object away from its new place.
    if (Distance(Position(), _stepStart + _travel) > TELEPORT_DISTANCE) _travel = Vec2(0);
    // With a travel of (4, 0) and a step fraction of 0.25 the offset is (-3, 0), a quarter of the
    // way along the move.
    GetObject().SetDrawOffset(_travel * (Time::StepFraction() - 1));
}

}  // namespace duskar
