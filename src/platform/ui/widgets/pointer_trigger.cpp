/*
 * Gives each event a name that data can bind to. All are optional, and the handlers raise them
 * directly, keeping no state between one and the next.
 */
#include "platform/ui/widgets/pointer_trigger.h"

#include "platform/assets/fields.h"

namespace duskar {

void PointerTrigger::Describe(Fields<PointerTrigger>& fields) {
    fields.Optional("onEnter", &PointerTrigger::OnEnter);
    fields.Optional("onExit", &PointerTrigger::OnExit);
    fields.Optional("onDown", &PointerTrigger::OnDown);
    fields.Optional("onUp", &PointerTrigger::OnUp);
    fields.Optional("onClick", &PointerTrigger::OnClick);
    fields.Optional("onSelect", &PointerTrigger::OnSelect);
    fields.Optional("onDeselect", &PointerTrigger::OnDeselect);
}

}  // namespace duskar
