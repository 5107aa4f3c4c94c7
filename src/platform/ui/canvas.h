#pragma once

#include <optional>

#include "platform/render/overlay.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

class CanvasScaler;

/// The root of a piece of UI: it covers the screen and draws the graphics under it in file order. A higher `order` is
/// drawn over a lower one. Disabling the component hides it all while the objects stay active.
///
/// Its rectangle is at least 1920x1080, and longer in one direction on a screen of another shape. A canvas inside
/// another keeps the rectangle it is given, and is drawn by itself at its own `order`.
///
///     name: Pause
///     components: {Canvas: {order: 20}}
///     children:
///       - {name: Shade, components: {Image: {color: "#000000a0", blocksPointer: true}}}
///       - name: Window
///         components:
///           RectTransform: {width: 640, anchor: center}
///           Image: {sprite: ui/window}
///           VerticalLayout: {padding: 48, spacing: 18}
///           ContentSizeFitter: {vertical: true}
///         children:
///           - {name: Title, components: {Text: {text: Paused, fontSize: 64}}}
///           - name: Resume
///             components:
///               RectTransform: {height: 96}
///               Image: {sprite: ui/button_green}
///               Button: {onClick: "Pause:Close"}
///             children: [{name: Label, components: {Text: {text: Resume}}}]
class Canvas : public Overlay {
public:
    static void Describe(Fields<Canvas>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int DrawOrder() const override { return _order; }
    void SetOrder(int order) { _order = order; }
    void Draw(Batcher& batcher) override;

    RectTransform& GetRectTransform() const { return RectTransform::Of(GetObject()); }
    /// Screen pixels to one UI unit.
    float ScaleFactor() const { return _outer ? _outer->ScaleFactor() : _scale; }
    /// Enabled, as is every canvas round it.
    bool IsShown() const { return IsActiveAndEnabled() && (!_outer || _outer->IsShown()); }

    /// Follows the screen, and runs the layouts that are due.
    void UpdateLayout();
    CanvasTree& Tree() { return _tree; }

private:
    void FitToScreen();

    int _order = 0;
    Ref<Canvas> _outer;
    Ref<CanvasScaler> _scaler;
    CanvasTree _tree{*this};

    float _scale = 0;
    Vec2 _fittedScreen{0};
    Affine _fittedTransform;
};

/// Changes how the `Canvas` on its object is scaled to the screen.
///
///     CanvasScaler: {referenceResolution: [1920, 1080], matchWidthOrHeight: 1}
class CanvasScaler : public Component {
public:
    static constexpr Vec2 DEFAULT_RESOLUTION{1920, 1080};

    static void Describe(Fields<CanvasScaler>& fields);

    /// 0 keeps the reference width and 1 the reference height. When empty, the whole reference rectangle fits.
    std::optional<float> MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }

    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 _referenceResolution = DEFAULT_RESOLUTION;
    std::optional<float> _match;
};

/// Anchors its rectangle, whose parent covers the screen, to the part of the screen that no notch hides.
class SafeArea : public UIComponent {
public:
    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace duskar
