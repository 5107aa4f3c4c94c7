/*
 * Hands the navigation components to the registry; `NavFootprint`, the base of two of them, is not
 * registered itself.
 */
#include "platform/assets/registry.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_modifier.h"
#include "platform/navigation/nav_surface.h"

namespace duskar {

void RegisterNavigation(Registry& registry) {
    registry.Add<NavSurface>();
    registry.Add<NavModifier>();
    registry.Add<NavObstacle>();
    registry.Add<NavAgent>();
}

}  // namespace duskar
