#pragma once

#include "platform/scene/object.h"

/// What the game asks of the UI as a whole. The pieces that screens are made of:
///
///     canvas.h           Canvas, CanvasScaler, SafeArea; a whole window as an example
///     world_canvas.h     WorldCanvas: texts and images in the world
///     rect_transform.h   anchors and sizes
///     image.h, text/text.h, canvas_group.h (CanvasGroup, RectMask), graphic.h (MeshEffect)
///     layout/            HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, ContentSizeFitter
///     widgets/           Button, Slider, Scrollbar, ScrollView, TextInput, OnScreenJoystick, PointerTrigger
///     events/pointer_event.h   the interfaces by which any component hears the pointer
namespace duskar::UI {

/// The object that the keyboard and the gamepad work, if any.
Ref<Object> Selected();
/// An object that is not active yet may be selected: it is told when it appears.
void Select(const Ref<Object>& object);

/// The topmost object that takes the pointer at a screen point.
Ref<Object> HitTest(Vec2 screenPoint);
/// Whether the mouse, or the first finger, is on such an object.
bool IsPointerOverUI();

/// Runs the layouts now, for code that needs their result before the end of the frame.
void UpdateLayout();

}  // namespace duskar::UI
