/*
 * Checks after each frame's updates that the selection is under its object; if not, it remembers
 * the outsider in `_taken` and selects `_firstSelected`. Disabling hands `_taken` back, unless the
 * selection is already elsewhere. Phones are left alone.
 */
#include "platform/ui/widgets/selection_trap.h"

#include "platform/assets/fields.h"
#include "platform/device/device.h"
#include "platform/ui/ui.h"

namespace duskar {

void SelectionTrap::Describe(Fields<SelectionTrap>& fields) {
    fields.Required("firstSelected", &SelectionTrap::_firstSelected);
}

void SelectionTrap::OnEnable() { LateUpdate(); }

void SelectionTrap::LateUpdate() {
    if (Device::IsPhone() || HoldsSelection()) return;
    _taken = UI::Selected();
    UI::Select(_firstSelected);
}

void SelectionTrap::OnDisable() {
    if (HoldsSelection()) UI::Select(std::exchange(_taken, {}));
}

bool SelectionTrap::HoldsSelection() const { return UI::Selected() && UI::Selected()->IsUnder(GetObject()); }

}  // namespace duskar
