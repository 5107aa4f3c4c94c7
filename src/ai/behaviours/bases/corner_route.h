#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace duskar {

/// A boss's way round the corners of its room, which are the children of the object "Corners" beside it.
class CornerRoute {
public:
    /// Starts at any corner, in either sense. Empty, with a logged warning, when the room has no corners.
    static std::optional<CornerRoute> Beside(const Object& boss);

    int Count() const { return static_cast<int>(_corners.size()); }
    Vec2 Current() const { return _corners[_currentCornerIdx]; }
    Vec2 Center() const;

    void Step();
    void Reverse() { _rightDirection = !_rightDirection; }

private:
    std::vector<Vec2> _corners;
    int _currentCornerIdx = 0;
    bool _rightDirection = true;
};

}  // namespace duskar
