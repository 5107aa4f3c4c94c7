/*
 * Hands each question about the UI on to the `UISystem`, and keeps no state of its own.
 */
#include "platform/ui/ui.h"

#include "platform/input/input.h"
#include "platform/ui/ui_system.h"

namespace duskar::UI {

Ref<Object> Selected() { return System::Get<UISystem>().GetSelection().Selected(); }

void Select(const Ref<Object>& object) { System::Get<UISystem>().GetSelection().Select(object); }

Ref<Object> HitTest(Vec2 screenPoint) { return System::Get<UISystem>().HitTest(screenPoint); }

// With neither a mouse nor a touch the hit test is skipped, and the answer is no.
bool IsPointerOverUI() { return (Input::HasMouse() || !Input::Touches().empty()) && HitTest(Input::PointerPosition()); }

void UpdateLayout() { System::Get<UISystem>().UpdateLayout(); }

}  // namespace duskar::UI
