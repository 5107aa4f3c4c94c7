#include "screens/skin_editor/skin_editor_zoom.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/render/camera/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/scroll_view.h"

namespace duskar {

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
    fields.Optional("boardFrom", &SkinEditorZoom::_boardFrom);
    fields.Optional("boardTo", &SkinEditorZoom::_boardTo);
    fields.Optional("leftPanel", &SkinEditorZoom::_leftPanel);
    fields.Optional("rightPanel", &SkinEditorZoom::_rightPanel);
    fields.Action("ZoomIn", &SkinEditorZoom::ZoomIn);
    fields.Action("ZoomOut", &SkinEditorZoom::ZoomOut);
}

void SkinEditorZoom::Start() {
    _camOgPos = _cam->GetObject().Parent()->LocalPosition();
    _sceneCamSize = _cam->OrthographicSize();
    _baseCamSize = _sceneCamSize * _minCamSize;
    SetCurrentStep(0);
    FitToScreen();
}

void SkinEditorZoom::FitToScreen() {
    if (!_boardFrom || !_boardTo || !_leftPanel || !_rightPanel) return;
    const Vec2Int screen = _cam->PixelSize();
    const Vec2 span(_leftPanel->ScreenRect().max.x, _rightPanel->ScreenRect().min.x);
    if (screen == _fittedScreen && span == _fittedSpan) return;
    _fittedScreen = screen;
    _fittedSpan = span;
    const float free = span.y - span.x;
    if (free <= 0 || screen.y <= 0) return;

    const Vec2 from = _boardFrom->Position();
    const Vec2 to = _boardTo->Position();
    const float size = std::max(_sceneCamSize, (to.x - from.x) * static_cast<float>(screen.y) / (2 * free));
    const float pixelsPerUnit = static_cast<float>(screen.y) / (2 * size);
    const float offCentre = (span.x + span.y) / 2 - static_cast<float>(screen.x) / 2;
    _camOgPos.x = (from.x + to.x) / 2 - offCentre / pixelsPerUnit;
    _baseCamSize = size * _minCamSize;
    SetCurrentStep(_currentStep);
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
    _cam->SetOrthographicSize(_baseCamSize / (_minCamSize + f * (_maxCamSize - _minCamSize)));
    const float side = _minScrollSize + f * (_maxScrollSize - _minScrollSize);
    _contentRect->SetSizeDelta({side, side});
}

void SkinEditorZoom::Update() {
    FitToScreen();
    if (!_scrollRect->GetObject().IsActive()) return;
    const Vec2 scroll = glm::clamp(_scrollRect->NormalizedPosition(), Vec2(0), Vec2(1));
    const Vec2 from = _leftDown->LocalPosition();
    const Vec2 to = _upRight->LocalPosition();
    Object& rig = *_cam->GetObject().Parent();
    rig.SetLocalPosition(Vec3(from + scroll * (to - from), rig.LocalPosition().z));
}

}  // namespace duskar
