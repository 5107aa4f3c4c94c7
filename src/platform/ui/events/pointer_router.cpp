#include "platform/ui/events/pointer_router.h"

#include "platform/assets/data_node.h"
#include "platform/core/guarded.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace duskar {
namespace {

/// How far a press travels before it is a drag, as a fraction of the screen's height.
constexpr float DRAG_THRESHOLD = 0.015f;

/// The nearest object, from `object` up, with an enabled `Handler`.
template <class Handler>
Ref<Object> FindHandler(const Ref<Object>& object) {
    for (Object* candidate = object.Get(); candidate; candidate = candidate->RawParent()) {
        for (const auto& component : candidate->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return candidate;
        }
    }
    return {};
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        const auto component = handler.template As<Component>();
        if (component->IsEnabled()) Guarded(component.Get(), [&] { (*handler.*method)(event); });
    }
}

}  // namespace

void Decode(const DataNode& node, PointerEvent&, const LoadContext&) { node.Fail("this action takes no value"); }

void PointerRouter::Update() {
    if (Input::HasMouse()) {
        _mouse.event.scroll = Input::MouseWheel();
        Follow(_mouse, Input::MousePosition(), Input::Button(MouseButton::Left));
    } else {
        Drop(_mouse);
    }

    for (const Touch& touch : Input::Touches()) {
        Pointer& finger = _fingers[touch.finger];
        finger.event.pointer = touch.finger;
        Follow(finger, touch.position, touch.state);
    }
    for (auto entry = _fingers.begin(); entry != _fingers.end();) {
        const auto isThisFinger = [&](const Touch& touch) { return touch.finger == entry->first && touch.state.held; };
        if (std::ranges::any_of(Input::Touches(), isThisFinger)) {
            ++entry;
        } else {
            Drop(entry->second);
            entry = _fingers.erase(entry);
        }
    }
}

void PointerRouter::Follow(Pointer& pointer, Vec2 position, const ButtonState& button) {
    PointerEvent& event = pointer.event;
    event.delta = pointer.isDown ? position - event.position : Vec2(0);
    event.position = position;

    const Ref<Object> hit = UI::HitTest(position);
    Hover(pointer, pointer.isDragging && !pointer.pressed ? nullptr : FindHandler<IPointerHandler>(hit));
    if (!IsZero(event.delta)) Drag(pointer);
    // A release and the next press can fall into one frame.
    if (pointer.isDown && button.pressed) Release(pointer);
    if (button.pressed) Press(pointer, hit);
    if (pointer.isDown && !button.held) Release(pointer);
    if (!IsZero(event.scroll)) Send(FindHandler<IScrollHandler>(hit), &IScrollHandler::OnScroll, event);
}

void PointerRouter::Hover(Pointer& pointer, const Ref<Object>& target) {
    if (target == pointer.hovered) return;
    Send(std::exchange(pointer.hovered, target), &IPointerHandler::OnPointerExit, pointer.event);
    Send(target, &IPointerHandler::OnPointerEnter, pointer.event);
}

void PointerRouter::Press(Pointer& pointer, const Ref<Object>& hit) {
    pointer.isDown = true;
    pointer.event.pressPosition = pointer.event.position;
    pointer.pressed = FindHandler<IPointerHandler>(hit);
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    Send(pointer.pressed, &IPointerHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.dragTarget || !pointer.dragTarget->IsActive()) return;
    const PointerEvent& event = pointer.event;
    if (!pointer.isDragging) {
        if (pointer.dragTarget != pointer.pressed) {
            const float threshold = DRAG_THRESHOLD * static_cast<float>(Screen::Height());
            if (Distance(event.position, event.pressPosition) < threshold) return;
            Send(std::exchange(pointer.pressed, {}), &IPointerHandler::OnPointerUp, event);
        }
        pointer.isDragging = true;
        Send(pointer.dragTarget, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragTarget, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer) {
    const Ref<Object> pressed = std::exchange(pointer.pressed, {});
    const Ref<Object> dragTarget = std::exchange(pointer.dragTarget, {});
    pointer.isDown = false;
    Send(pressed, &IPointerHandler::OnPointerUp, pointer.event);
    if (pressed == pointer.hovered) Send(pressed, &IPointerHandler::OnPointerClick, pointer.event);
    if (std::exchange(pointer.isDragging, false)) Send(dragTarget, &IDragHandler::OnEndDrag, pointer.event);
}

void PointerRouter::Drop(Pointer& pointer) {
    Hover(pointer, nullptr);
    if (pointer.isDown) Release(pointer);
}

}  // namespace duskar
