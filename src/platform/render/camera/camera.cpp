/*
 * Defines what a camera shows and how world units map to pixels. An enabled camera is registered
 * with the RenderSystem, which is also where Main looks for one. The conversions all rest on
 * PixelsPerUnit, which follows from the target's height and the orthographic size; the width only
 * decides how much is seen sideways.
 */
#include "platform/render/camera/camera.h"

#include "platform/assets/fields.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"

namespace duskar {
namespace {

constexpr float SMALLEST_SIZE = 0.001f;
/// The fraction by which the zoom may be changed to reach a whole number.
constexpr float WHOLE_ZOOM_TOLERANCE = 0.08f;
/// Keeps the edges of art pixels off the centres of screen pixels, where rounding would pick a side at random.
constexpr float PIXEL_BIAS = 1.0f / 16;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Optional("orthographicSize", &Camera::_orthographicSize);
    fields.Optional("pixelPerfect", &Camera::_pixelPerfect);
    fields.Optional("backgroundColor", &Camera::_backgroundColor);
    fields.Optional("cullingMask", &Camera::_cullingMask);
    fields.Optional("depth", &Camera::_depth);
    fields.Optional("targetSize", &Camera::MakeTargetTexture);
}

// The first camera tagged MainCamera wins, even when it draws into a texture. Failing that, the
// first one without a target texture is taken, and with neither the result is null.
Ref<Camera> Camera::Main() {
    Camera* onScreen = nullptr;
    for (Camera* camera : System::Get<RenderSystem>().Cameras()) {
        if (camera->GetObject().HasTag("MainCamera")) return camera;
        if (!onScreen && !camera->_targetTexture) onScreen = camera;
    }
    return onScreen;
}

void Camera::OnEnable() { System::Get<RenderSystem>().Add(*this); }
void Camera::OnDisable() { System::Get<RenderSystem>().Remove(*this); }

void Camera::SetTargetTexture(TexturePtr texture) {
    // Null is allowed and makes PixelSize follow the screen again.
    if (texture && !texture->IsRenderTarget())
        throw std::invalid_argument("A camera can only draw into a render target");
    _targetTexture = std::move(texture);
}

void Camera::Render() const { System::Get<RenderSystem>().Render(*this); }

Vec2Int Camera::PixelSize() const { return _targetTexture ? _targetTexture->Size() : Screen::Size(); }

Rect Camera::ViewRect() const { return Rect::Around(Position(), Vec2(PixelSize()) / PixelsPerUnit()); }

Vec2 Camera::WorldToScreen(Vec2 world) const { return (world - ViewRect().min) * PixelsPerUnit(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewRect().min + screen / PixelsPerUnit(); }

Affine Camera::DrawingView() const {
    const float scale = PixelsPerUnit();
    // Puts the camera's drawn position in the middle of the target. Rounding then moves the whole
    // scene by whole pixels: 320 pixels wide at scale 16, a camera at x = 1.03 gives 143.52, which
    // becomes 144 plus the bias.
    const Vec2 origin = Vec2(PixelSize()) / 2.0f - GetObject().DrawPosition() * scale;
    return {{scale, 0}, {0, scale}, glm::round(origin) + PIXEL_BIAS};
}

float Camera::PixelsPerUnit() const {
    const float exact = PixelSize().y / (2 * std::max(_orthographicSize, SMALLEST_SIZE));
    const float whole = std::round(exact / PIXELS_PER_UNIT) * PIXELS_PER_UNIT;
    // A zoom of 2.9 is 0.1 from 3, within 8 percent (0.232), so it becomes 3; 2.5 stays as it is.
    // A small zoom that rounds to 0 is off by its full value and keeps the exact scale.
    return _pixelPerfect && std::abs(whole - exact) <= exact * WHOLE_ZOOM_TOLERANCE ? whole : exact;
}

}  // namespace duskar
