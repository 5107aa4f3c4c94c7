#pragma once

#include "platform/core/math.h"

namespace duskar {
class Camera;
}

/// Where the mouse points in the world, seen through the main camera unless another is given.
namespace duskar::Varnis::Utils::UtilsClass {

Vec2 GetMouseWorldPosition();

/// The z of these is the camera's.
Vec3 GetMouseWorldPositionWithZ();
Vec3 GetMouseWorldPositionWithZ(const Camera& worldCamera);
/// `screenPosition.z` is the distance in front of the camera.
Vec3 GetMouseWorldPositionWithZ(Vec3 screenPosition, const Camera& worldCamera);

/// A unit vector, or zero when the mouse is on that very point.
Vec2 GetDirectionToMouse(Vec2 fromPosition);

}  // namespace duskar::Varnis::Utils::UtilsClass
