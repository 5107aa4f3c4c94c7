/*
 * Zooms the editor's camera in steps and pans it with a scroll view. Start notes the place and
 * size of the camera, and FitToScreen replaces both whenever the screen or the space between the
 * panels changes. SetCurrentStep turns the base size into the camera's size and the content's
 * side. Update refits where needed, then maps the scroll position to a place between two corners.
 * It is the camera's parent that moves, so the camera's object must have one.
 */
#include "screens/skin_editor/skin_editor_zoom.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/render/camera/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/scroll_view.h"

namespace duskar {
namespace {

/// How many times the view may grow to take in the board after the camera has settled on whole screen pixels.
constexpr int FIT_ATTEMPTS = 3;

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
    fields.Optional("boardFrom", &SkinEditorZoom::_boardFrom);
    fields.Optional("boardTo", &SkinEditorZoom::_boardTo);
    fields.Optional("leftPanel", &SkinEditorZoom::_leftPanel);
    fields.Optional("rightPanel", &SkinEditorZoom::_rightPanel);
    fields.Optional("topPanel", &SkinEditorZoom::_topPanel);
    fields.Optional("bottomPanel", &SkinEditorZoom::_bottomPanel);
    fields.Action("ZoomIn", &SkinEditorZoom::ZoomIn);
    fields.Action("ZoomOut", &SkinEditorZoom::ZoomOut);
}

void SkinEditorZoom::Start() {
    _camOgPos = _cam->GetObject().Parent()->LocalPosition();
    // Multiplied here because SetCurrentStep divides by `_minCamSize` at the first step, which
    // gives the camera its own size back.
    _baseCamSize = _cam->OrthographicSize() * _minCamSize;
    // Comes before the fit, which returns without setting a step when a corner or a panel is not
    // given.
    SetCurrentStep(0);
    FitToScreen();
}

void SkinEditorZoom::FitToScreen() {
    if (!_boardFrom || !_boardTo || !_leftPanel || !_rightPanel || !_topPanel || !_bottomPanel) return;
    const Vec2Int screen = _cam->PixelSize();
    const Rect free{{_leftPanel->ScreenRect().max.x, _bottomPanel->ScreenRect().max.y},
                    {_rightPanel->ScreenRect().min.x, _topPanel->ScreenRect().min.y}};
    if (screen == _fittedScreen && free == _fittedFree) return;
    // Noted before the test for an empty size, so a layout with no room is not tried again until
    // the screen or the panels change.
    _fittedScreen = screen;
    _fittedFree = free;
    const Vec2 from = _boardFrom->Position();
    const Vec2 to = _boardTo->Position();
    const Vec2 board = to - from;
    if (free.Size().x <= 0 || free.Size().y <= 0 || board.x <= 0 || board.y <= 0) return;

    // The size that fits the board's width and height, grown again where the camera's whole-pixel zoom takes it in.
    const Vec2 fits = board * static_cast<float>(screen.y) / (2.0f * free.Size());
    // The larger size satisfies both directions. A board of 10 by 8 units in a free space of 1200
    // by 900 on a screen 1080 high needs 10 * 1080 / 2400 = 4.5 across and 8 * 1080 / 1800 = 4.8
    // upwards, so 4.8 is taken.
    float size = std::max(fits.x, fits.y);
    Vec2 shown(0);
    for (int attempt = 0; attempt < FIT_ATTEMPTS; ++attempt) {
        _cam->SetOrthographicSize(size);
        shown = _cam->WorldToScreen(to) - _cam->WorldToScreen(from);
        const float over = std::max(shown.x / free.Size().x, shown.y / free.Size().y);
        if (over <= 1) break;
        size *= over;
    }
    const Vec2 pixelsPerUnit = shown / board;
    // The camera looks at the screen's centre, so it moves the opposite way to bring the board to
    // the centre of the free space. With that centre 200 pixels to the right and 100 pixels to a
    // unit, the camera goes 2 units left of the board's middle.
    const Vec2 offCentre = free.Center() - Vec2(screen) / 2.0f;
    _camOgPos.x = (from.x + to.x) / 2 - offCentre.x / pixelsPerUnit.x;
    _camOgPos.y = (from.y + to.y) / 2 - offCentre.y / pixelsPerUnit.y;
    _baseCamSize = size * _minCamSize;
    // Keeps the player's zoom through a refit, and replaces the trial size that the loop left on
    // the camera.
    SetCurrentStep(_currentStep);
}

float SkinEditorZoom::Fraction() const {
    // Step 2 of five gives 2 / 4 = 0.5. A single step gives 0 instead of a division by zero.
    return _zoomSteps > 1 ? std::clamp(static_cast<float>(_currentStep) / (_zoomSteps - 1), 0.0f, 1.0f) : 0.0f;
}

void SkinEditorZoom::SetCurrentStep(int step) {
    _currentStep = std::clamp(step, 0, std::max(_zoomSteps - 1, 0));
    Object& scrollView = _scrollRect->GetObject();
    // Update reads this active state to know whether to pan, so at the first step the rig stays at
    // `_camOgPos`.
    scrollView.SetActive(_currentStep > 0);
    if (_currentStep == 0) _cam->GetObject().Parent()->SetLocalPosition(_camOgPos);

    const float f = Fraction();
    // With the limits 1 and 5, a fraction of 0.5 divides by 3, so a base size of 6 becomes 2.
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
    // Only x and y follow the scroll; the rig keeps its depth.
    rig.SetLocalPosition(Vec3(from + scroll * (to - from), rig.LocalPosition().z));
}

}  // namespace duskar
