#include "screens/skin_editor/skin_editor_zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/fields.h"
#include "platform/render/camera/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/scroll_view.h"

namespace duskar {
namespace {

/// The board and the controls round it are laid out for a wide screen.
constexpr float BOARD_ASPECT = 16.0f / 9.0f;
constexpr float NARROW_GROWTH = 1.5f;

float AspectOf(const Camera& camera) {
    const Vec2Int pixels = camera.PixelSize();
    return pixels.y > 0 ? static_cast<float>(pixels.x) / static_cast<float>(pixels.y) : BOARD_ASPECT;
}

}  // namespace

void SkinEditorZoom::Describe(Fields<SkinEditorZoom>& fields) {
    fields.Required("cam", &SkinEditorZoom::_cam);
    fields.Optional("minCamSize", &SkinEditorZoom::_minCamSize);
    fields.Optional("maxCamSize", &SkinEditorZoom::_maxCamSize);
    fields.Optional("zoomSteps", &SkinEditorZoom::_zoomSteps);
    fields.Optional("minScrollSize", &SkinEditorZoom::_minScrollSize);
    fields.Optional("maxScrollSize", &SkinEditorZoom::_maxScrollSize);
    fields.Required("scrollRect", &SkinEditorZoom::_scrollRect);
    fields.Required("contentRect", &SkinEditorZoom::_contentRect);
    fields.Required("leftDown", &SkinEditorZoom::_leftDown);
    fields.Required("upRight", &SkinEditorZoom::_upRight);
    fields.Action("ZoomIn", &SkinEditorZoom::ZoomIn);
    fields.Action("ZoomOut", &SkinEditorZoom::ZoomOut);
}

void SkinEditorZoom::Start() {
    _camOgPos = _cam->GetObject().Parent()->LocalPosition();
    _baseCamSize = _cam->OrthographicSize() * _minCamSize;
    SetCurrentStep(0);
}

float SkinEditorZoom::Fraction() const {
    return _zoomSteps > 1 ? std::clamp(static_cast<float>(_currentStep) / (_zoomSteps - 1), 0.0f, 1.0f) : 0.0f;
}

void SkinEditorZoom::SetCurrentStep(int step) {
    _currentStep = std::clamp(step, 0, std::max(_zoomSteps - 1, 0));
    Object& scrollView = _scrollRect->GetObject();
    scrollView.SetActive(_currentStep > 0);
    if (_currentStep == 0) _cam->GetObject().Parent()->SetLocalPosition(_camOgPos);

    const float f = Fraction();
    _viewAspect = AspectOf(*_cam);
    _cam->SetOrthographicSize(NarrowScreenFactor() * _baseCamSize / (_minCamSize + f * (_maxCamSize - _minCamSize)));
    const float side = _minScrollSize + f * (_maxScrollSize - _minScrollSize);
    _contentRect->SetSizeDelta({side, side});
}

// More than in proportion, since the tools and the palette at the sides take a share of a narrow screen's width.
float SkinEditorZoom::NarrowScreenFactor() const {
    return std::max(1.0f, std::pow(BOARD_ASPECT / _viewAspect, NARROW_GROWTH));
}

void SkinEditorZoom::Update() {
    if (AspectOf(*_cam) != _viewAspect) SetCurrentStep(_currentStep);
    if (!_scrollRect->GetObject().IsActive()) return;
    const Vec2 scroll = glm::clamp(_scrollRect->NormalizedPosition(), Vec2(0), Vec2(1));
    const Vec2 from = _leftDown->LocalPosition();
    const Vec2 to = _upRight->LocalPosition();
    Object& rig = *_cam->GetObject().Parent();
    rig.SetLocalPosition(Vec3(from + scroll * (to - from), rig.LocalPosition().z));
}

}  // namespace duskar
