#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/nav_route.h"
#include "platform/scene/component.h"

namespace duskar {

/// Plans paths on the scene's navigation mesh. It never moves its object: the owner steers by `Corners` and reports
/// its progress with `SetNextPosition`. Setting the destination every frame is cheap.
///
/// The agent starts where its object is when it is switched on, and goes along when the object is teleported.
/// Field: `stoppingDistance`.
class NavAgent : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);

    /// A point off the mesh, or out of reach, stands for the nearest one that can be reached.
    void SetDestination(Vec2 destination);
    void ResetPath();

    /// False without a mesh, and from the arrival until the next `SetDestination`.
    bool HasPath();
    /// The agent's position, the turns and the end; empty without a path.
    const std::vector<Vec2>& Corners();
    /// Along the path; 0 without one.
    float RemainingDistance();

    /// The agent has arrived when no more than this remains.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance);

    /// Where the agent is, which is on the mesh if there is one.
    Vec2 NextPosition();
    void SetNextPosition(Vec2 position);
    /// Like `SetNextPosition`, and drops the path.
    void Warp(Vec2 position);

    void OnEnable() override;

private:
    void Refresh();

    float _stoppingDistance = 0;

    NavPoint _position;
    std::optional<Vec2> _destination;
    NavRoute _route;
    /// Where the object was when the agent's position was last set.
    Vec2 _objectPosition{0};
    bool _stale = true;
    int _meshVersion = 0;
};

}  // namespace duskar
