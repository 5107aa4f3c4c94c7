#include "platform/ui/canvas.h"

#include "platform/assets/fields.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace duskar {
namespace {

float ScaleToFit(Vec2 reference, Vec2 screenSize) {
    return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) { fields.Optional("order", &Canvas::_order); }

void Canvas::OnCreate() {
    if (const Object* parent = GetObject().RawParent()) _outer = parent->GetComponentInParent<Canvas>();
    _scaler = GetComponent<CanvasScaler>();
    FitToScreen();
}

void Canvas::OnEnable() {
    Overlay::OnEnable();
    System::Get<UISystem>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Overlay::OnDisable();
    System::Get<UISystem>().Remove(*this);
}

void Canvas::Draw(Batcher& batcher) {
    if (IsShown()) _tree.Draw(batcher, Affine());
}

void Canvas::UpdateLayout() {
    FitToScreen();
    _tree.UpdateLayout();
}

void Canvas::FitToScreen() {
    if (_outer) return;
    Object& object = GetObject();
    const Vec2 screen = glm::max(Screen::Size(), 1);
    const float scale = _scaler ? _scaler->ScaleFor(screen) : ScaleToFit(CanvasScaler::DEFAULT_RESOLUTION, screen);
    if (scale == _scale && screen == _fittedScreen && object.WorldTransform() == _fittedTransform) return;

    if (scale != _scale || screen != _fittedScreen) GetRectTransform().SetSizeDelta(screen / scale);
    // A canvas may hang under something that moves about the world, and has to undo that.
    const Vec2 inherited = object.RawParent() ? object.RawParent()->WorldScale() : Vec2(1);
    if (inherited.x != 0 && inherited.y != 0) object.SetLocalScale(scale / inherited);
    object.SetRotation(0);
    object.SetPosition(screen / 2.0f);
    _scale = scale;
    _fittedScreen = screen;
    _fittedTransform = object.WorldTransform();
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Optional("referenceResolution", &CanvasScaler::_referenceResolution);
    fields.Optional("matchWidthOrHeight", &CanvasScaler::_match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (!_match) return ScaleToFit(_referenceResolution, screenSize);
    const Vec2 scale = screenSize / _referenceResolution;
    return std::pow(scale.x, 1 - *_match) * std::pow(scale.y, *_match);
}

void SafeArea::Update() {
    const Vec2 screen = glm::max(Screen::Size(), 1);
    const Rect area = Screen::SafeArea();
    const Anchors anchors{area.min / screen, area.max / screen};
    if (anchors != GetRectTransform().GetAnchors()) GetRectTransform().SetAnchors(anchors);
}

}  // namespace duskar
