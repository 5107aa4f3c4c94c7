#pragma once

#include "platform/tween/tween.h"

namespace duskar {
class RectTransform;
}

/// Small changes to UI rectangles.
namespace duskar::UtilsClass {

void SetWidth(RectTransform& rect, float value);
void SetXAnchoredPosition(RectTransform& rect, float value);
/// Tweens the anchored position.
Tween DOMoveRect(RectTransform& rect, Vec2 endValue, float duration);

}  // namespace duskar::UtilsClass
