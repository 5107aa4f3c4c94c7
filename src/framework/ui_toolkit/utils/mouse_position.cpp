/*
 * Turns the mouse's screen position into a world position or a direction. The shorter overloads
 * fill in the main camera, the mouse position and a depth of 0, and all end in the one that takes
 * a screen position and a camera.
 */
#include "framework/ui_toolkit/utils/mouse_position.h"

#include "platform/input/input.h"
#include "platform/render/camera/camera.h"

namespace duskar::Varnis::Utils::UtilsClass {

Vec2 GetMouseWorldPosition() { return Vec2(GetMouseWorldPositionWithZ()); }

// A main camera must exist, since the pointer is dereferenced at once; the two Vec2 functions come
// through here too.
Vec3 GetMouseWorldPositionWithZ() { return GetMouseWorldPositionWithZ(*Camera::Main()); }

Vec3 GetMouseWorldPositionWithZ(const Camera& worldCamera) {
    return GetMouseWorldPositionWithZ(Vec3(Input::MousePosition(), 0), worldCamera);
}

Vec3 GetMouseWorldPositionWithZ(Vec3 screenPosition, const Camera& worldCamera) {
    // A camera at z = -10 and a screen z of 10 give a point at z = 0.
    const float z = worldCamera.GetObject().LocalPosition().z + screenPosition.z;
    return {worldCamera.ScreenToWorld(Vec2(screenPosition)), z};
}

Vec2 GetDirectionToMouse(Vec2 fromPosition) { return Normalized(GetMouseWorldPosition() - fromPosition); }

}  // namespace duskar::Varnis::Utils::UtilsClass
