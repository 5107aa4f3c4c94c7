/*
 * Changes one coordinate of a UI rectangle, or moves the whole rectangle over time. The setters
 * take both coordinates at once, so the one that should stay is read back and passed in again.
 */
#include "framework/utils/rects.h"

#include "platform/ui/rect_transform.h"

namespace duskar::UtilsClass {

void SetWidth(RectTransform& rect, float value) { rect.SetSizeDelta({value, rect.SizeDelta().y}); }

void SetXAnchoredPosition(RectTransform& rect, float value) {
    rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
}

Tween DOMoveRect(RectTransform& rect, Vec2 endValue, float duration) {
    return Tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, endValue,
                            duration);
}

}  // namespace duskar::UtilsClass
