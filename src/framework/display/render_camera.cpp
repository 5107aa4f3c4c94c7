/*
 * Resizes the camera's target texture and renders it again, but only in a frame where the screen's
 * size differs from the last one seen.
 */
#include "framework/display/render_camera.h"

#include "framework/display/mobile_optimizer_manager.h"
#include "platform/assets/fields.h"
#include "platform/render/camera/camera.h"
#include "platform/render/screen.h"

namespace duskar {
namespace {

constexpr float FULL_RESOLUTION_QUALITY_CUT = 0.3f;

}  // namespace

void RenderCamera::Describe(Fields<RenderCamera>& fields) { fields.Optional("quality", &RenderCamera::_quality); }

void RenderCamera::Update() {
    if (Screen::Size() == _lastScreenSize) return;
    _lastScreenSize = Screen::Size();

    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera->TargetTexture()) throw std::logic_error("The camera has no target texture");
    const bool isLowered = MobileOptimizerManager::instance && MobileOptimizerManager::instance->IsOptimized();
    // With the default `_quality` of 1, the texture matches a lowered screen and takes about 0.7
    // of each side of a full one.
    const float quality = isLowered ? _quality : _quality - FULL_RESOLUTION_QUALITY_CUT;
    // A side never goes below 1 pixel, even when the product is zero or negative.
    camera->TargetTexture()->Resize(glm::max(Vec2Int(Vec2(_lastScreenSize) * quality), 1));
    camera->Render();
}

}  // namespace duskar
