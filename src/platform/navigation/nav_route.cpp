#include "platform/navigation/nav_route.h"

namespace duskar {
namespace {

/// How far the destination may drift before another way round could well be shorter.
constexpr float MAX_DESTINATION_DRIFT = 1;
/// A turn this near is as good as made.
constexpr float TURN_REACHED = 0.05f;

}  // namespace

void NavRoute::Update(NavMesh& mesh, const NavPoint& start, Vec2 destination) {
    const bool usable = _corners.size() >= 2 && _meshVersion == mesh.Version();
    if (!usable || !MendEnd(mesh, start, destination) || !MendStart(mesh, start)) {
        _corners = mesh.FindPath(start, mesh.NearestReachable(start, destination));
        _searchedDestination = destination;
        _meshVersion = mesh.Version();
        ++_searches;
    }
    _destination = destination;
    while (_corners.size() > 2 && Distance(_corners[0], _corners[1]) < TURN_REACHED)
        _corners.erase(_corners.begin() + 1);
}

bool NavRoute::MendEnd(NavMesh& mesh, const NavPoint& start, Vec2 destination) {
    if (destination == _destination) return true;
    if (Distance(destination, _searchedDestination) > MAX_DESTINATION_DRIFT) return false;
    const NavPoint end = mesh.NearestReachable(start, destination);
    _corners.back() = end.position;
    return mesh.IsClear(end, _corners[_corners.size() - 2]);
}

bool NavRoute::MendStart(NavMesh& mesh, const NavPoint& start) {
    if (start.position == _corners[0]) return true;
    _corners[0] = start.position;
    if (_corners.size() > 2 && mesh.IsClear(start, _corners[2])) {
        _corners.erase(_corners.begin() + 1);
        return true;
    }
    return mesh.IsClear(start, _corners[1]);
}

float NavRoute::Length() const {
    float length = 0;
    for (size_t i = 1; i < _corners.size(); ++i) length += Distance(_corners[i - 1], _corners[i]);
    return length;
}

}  // namespace duskar
