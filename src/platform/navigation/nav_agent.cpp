/*
 * Keeps an agent's position and route up to date on demand. The setters only store values and mark
 * the agent stale; the getters for path, distance and position call `Refresh`, which does the
 * planning when something has changed. A new mesh version also counts as a change.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/assets/fields.h"
#include "platform/navigation/nav_surface.h"

namespace duskar {
namespace {

/// More than a walker covers in a step, so that it does not swing to and fro across its destination.
constexpr float ARRIVAL_DISTANCE = 0.15f;
/// An object that has gone this far without telling its agent was teleported.
constexpr float TELEPORT_DISTANCE = 2;

}  // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) { fields.Optional("stoppingDistance", &NavAgent::_stoppingDistance); }

void NavAgent::SetDestination(Vec2 destination) {
    // An empty `_destination` differs from any point, so the first destination marks the agent
    // stale, while repeating the same one does not.
    _stale |= _destination != destination;
    _destination = destination;
}

void NavAgent::ResetPath() {
    _destination.reset();
    _route.Clear();
}

bool NavAgent::HasPath() { return !Corners().empty(); }

const std::vector<Vec2>& NavAgent::Corners() {
    Refresh();
    return _route.Corners();
}

float NavAgent::RemainingDistance() {
    Refresh();
    return _route.Length();
}

void NavAgent::SetStoppingDistance(float distance) {
    _stoppingDistance = distance;
    _stale = true;
}

Vec2 NavAgent::NextPosition() {
    Refresh();
    return _position.position;
}

void NavAgent::SetNextPosition(Vec2 position) {
    _stale |= _position.position != position;
    _position.position = position;
    // The teleport check measures from here, so normal movement must be reported before it adds up
    // to `TELEPORT_DISTANCE`.
    _objectPosition = Position();
}

void NavAgent::Warp(Vec2 position) {
    SetNextPosition(position);
    ResetPath();
}

void NavAgent::OnEnable() { SetNextPosition(Position()); }

void NavAgent::Refresh() {
    if (Distance(Position(), _objectPosition) > TELEPORT_DISTANCE) SetNextPosition(Position());
    if (!NavSurface::Current) return _route.Clear();
    NavMesh& mesh = NavSurface::Current->Mesh();
    if (!_stale && _meshVersion == mesh.Version()) return;
    _stale = false;
    _meshVersion = mesh.Version();

    // The old position doubles as the hint, which spares the search while the agent is still in
    // the same polygon.
    const std::optional<NavPoint> onMesh = mesh.Nearest(_position.position, INFINITY, _position);
    if (!onMesh) return _route.Clear();
    _position = *onMesh;
    if (!_destination) return;
    _route.Update(mesh, _position, *_destination);
    // With a stopping distance of 0 the agent arrives at 0.15, with 1.5 at 1.5. Arrival drops the
    // destination too, so no new route is planned until one is set.
    if (_route.Length() <= std::max(_stoppingDistance, ARRIVAL_DISTANCE)) ResetPath();
}

}  // namespace duskar
