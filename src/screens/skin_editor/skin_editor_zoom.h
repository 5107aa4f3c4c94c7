#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Camera;
class ScrollView;
class RectTransform;

/// Five steps of zoom on the parts. Once zoomed in, the scroll view's bars pan the camera.
class SkinEditorZoom : public Component {
public:
    static void Describe(Fields<SkinEditorZoom>& fields);

    void Start() override;
    void Update() override;

    void ZoomIn() { SetCurrentStep(_currentStep + 1); }
    void ZoomOut() { SetCurrentStep(_currentStep - 1); }
    void SetCurrentStep(int step);
    int CurrentStep() const { return _currentStep; }

private:
    /// How far the step is between the first and the last, from 0 to 1.
    float Fraction() const;
    /// Sizes the first step's view so that the board fits between the panels round it, and centres it there; again
    /// whenever the screen or the panels change.
    void FitToScreen();

    Ref<Camera> _cam;
    /// The camera's height in view is divided by these, at the first and the last step.
    float _minCamSize = 1;
    float _maxCamSize = 5;
    int _zoomSteps = 5;
    int _currentStep = 0;
    /// The side of the scrolled content, at the first and the last step, in layout pixels.
    float _minScrollSize = 3000;
    float _maxScrollSize = 10000;
    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _contentRect;
    Ref<Object> _leftDown;
    Ref<Object> _upRight;
    /// The outer corners of the board, which the first step keeps clear of the panels on its four sides.
    Ref<Object> _boardFrom;
    Ref<Object> _boardTo;
    Ref<RectTransform> _leftPanel;
    Ref<RectTransform> _rightPanel;
    Ref<RectTransform> _topPanel;
    Ref<RectTransform> _bottomPanel;
    Vec3 _camOgPos{0};
    /// The camera's size at the first step.
    float _baseCamSize = 1;
    /// The screen's size and the free rectangle between the panels that the view was last fitted to.
    Vec2Int _fittedScreen{0};
    Rect _fittedFree;
};

}  // namespace duskar
