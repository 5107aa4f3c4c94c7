/*
 * Sets which side of the screen the canvas scaler matches, 0 for width and 1 for height, again
 * only when the screen's size changes.
 */
#include "screens/widgets/canvas_scale_adjuster.h"

#include "platform/assets/fields.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace duskar {
namespace {

constexpr float REFERENCE_HEIGHT_TO_WIDTH = 0.5625f;

}  // namespace

void CanvasScaleAdjuster::Describe(Fields<CanvasScaleAdjuster>& fields) {
    fields.Optional("invert", &CanvasScaleAdjuster::_invert);
}

void CanvasScaleAdjuster::Update() {
    const Vec2 screen = Screen::Size();
    if (screen != _lastRes) UpdateScaler(screen.x, screen.y);
}

void CanvasScaleAdjuster::UpdateScaler(float width, float height) {
    const bool isTaller = height > width * REFERENCE_HEIGHT_TO_WIDTH;
    // At 1920 by 1200 the limit is 1080, so the screen is taller and gives 0, or 1 with `_invert`.
    GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(isTaller != _invert ? 0 : 1);
    _lastRes = {width, height};
}

}  // namespace duskar
