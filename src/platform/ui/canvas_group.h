#pragma once

#include "platform/ui/rect_transform.h"

namespace duskar {

/// Fades or switches off everything at and under its object together.
///
///     CanvasGroup: {alpha: 0.75, interactable: false, takesPointer: false}
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, the controls inside look and act disabled.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// When false, the pointer passes through everything inside.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesPointer = true;
};

/// Confines the drawing and the pointer of everything under its object to its rectangle.
class RectMask : public UIComponent {};

}  // namespace duskar
