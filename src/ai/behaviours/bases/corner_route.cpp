/*
 * Copies the positions of a room's corners once and then walks an index through them in a sense
 * that can be reversed. Corners moved later are not noticed.
 */
#include "ai/behaviours/bases/corner_route.h"

#include <numeric>

#include "framework/utils/chance.h"
#include "framework/utils/lists.h"
#include "platform/core/log.h"

namespace duskar {

std::optional<CornerRoute> CornerRoute::Beside(const Object& boss) {
    const Ref<Object> corners = boss.Find("../Corners");
    // A route is never built without corners, which is what lets Current index the list and Center
    // divide by the count.
    if (!corners || corners->Children().empty()) {
        Log::Warning("No hay esquinas disponibles!");
        return {};
    }

    CornerRoute route;
    for (const Ref<Object>& corner : corners->Children()) route._corners.push_back(corner->Position());
    route._currentCornerIdx = UtilsClass::RandomIndex(route._corners.size());
    route._rightDirection = UtilsClass::IsLikely(0.5f);
    return route;
}

Vec2 CornerRoute::Center() const {
    // The plain average of the corners: (0, 0), (4, 0), (4, 2) and (0, 2) give (2, 1).
    return std::accumulate(_corners.begin(), _corners.end(), Vec2(0)) / static_cast<float>(Count());
}

void CornerRoute::Step() {
    _currentCornerIdx = _rightDirection ? UtilsClass::NextIndex(_corners, _currentCornerIdx)
                                        : UtilsClass::PreviousIndex(_corners, _currentCornerIdx);
}

}  // namespace duskar
