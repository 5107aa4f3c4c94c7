/*
 * Simulates a hanging chain by Verlet integration, where a node's velocity is the step it made
 * last time. Each physics step first moves the nodes freely and then runs several passes that pull
 * neighbours back to their set distance. An impulse works by replacing gravity for a while.
 */
#include "entities/weapons/chain_weapon.h"

#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace duskar {
namespace {

/// Both ends of a link move, so half the error each closes it. Any more overshoots, and grows with every pass.
constexpr float MAX_CORRECTION = 0.5f;

}  // namespace

void ChainNode::Describe(Fields<ChainNode>& fields) { fields.Required("chainNode", &ChainNode::_chainNode); }

void ChainWeapon::Describe(Fields<ChainWeapon>& fields) {
    fields.Required("chainNodes", &ChainWeapon::_chainNodes);
    fields.Optional("gravity", &ChainWeapon::_gravity);
    fields.Optional("chainIterations", &ChainWeapon::_chainIterations);
    fields.Optional("nodeDistance", &ChainWeapon::_nodeDistance);
    fields.Optional("stiffness", &ChainWeapon::_stiffness);
    fields.Optional("targetFrameRate", &ChainWeapon::_targetFrameRate);
    fields.Optional("impulseForce", &ChainWeapon::_impulseForce);
    fields.Optional("impulseDuration", &ChainWeapon::_impulseDuration);
}

void ChainWeapon::Start() {
    // Starts the nodes at rest. With the previous position left at zero, the first step would
    // fling each by its own distance from the origin.
    for (ChainNode& node : _chainNodes) node.UpdatePreviousPosition();
}

void ChainWeapon::Update() {
    Screen::SetTargetFrameRate(_targetFrameRate);
    if (Input::Button(Key::Space).pressed && !_isImpulsing) StartRoutine(IImpulse());
}

void ChainWeapon::FixedUpdate() {
    Simulate();
    for (int i = 0; i < _chainIterations; ++i) ApplyConstraints();
}

void ChainWeapon::Simulate() {
    for (ChainNode& node : _chainNodes) {
        const Vec2 velocity = node.Position() - node.PreviousPosition();
        // Must come after the velocity is read and before the node moves, or the velocity would be
        // lost.
        node.UpdatePreviousPosition();
        node.SetPosition(node.Position() + velocity + _gravity * Time::Delta());
    }
}

void ChainWeapon::ApplyConstraints() {
    if (_chainNodes.empty()) return;
    // Pinned anew in each pass, because correcting the first link moves this node as well.
    _chainNodes.front().SetPosition(Position());

    for (size_t i = 0; i + 1 < _chainNodes.size(); ++i) {
        ChainNode& inner = _chainNodes[i];
        ChainNode& outer = _chainNodes[i + 1];
        const Vec2 link = outer.Position() - inner.Position();
        // A link of 0.20 with a distance of 0.12 is 0.08 too long, so each end moves 0.04 inward.
        // For a link that is too short the pull is negative and pushes the ends apart.
        const Vec2 pull = Normalized(link) * (Length(link) - _nodeDistance) * std::min(_stiffness, MAX_CORRECTION);
        inner.SetPosition(inner.Position() + pull);
        outer.SetPosition(outer.Position() - pull);
    }
}

Routine ChainWeapon::IImpulse() {
    // Holds off a second impulse, which would save the impulse force as the gravity to restore.
    _isImpulsing = true;
    const Vec2 gravity = std::exchange(_gravity, _impulseForce);
    co_await Seconds(_impulseDuration);
    _gravity = gravity;
    _isImpulsing = false;
}

}  // namespace duskar
