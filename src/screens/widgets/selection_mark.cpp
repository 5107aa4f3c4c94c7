#include "screens/widgets/selection_mark.h"

#include "platform/assets/fields.h"
#include "platform/ui/ui.h"

namespace duskar {

void SelectionMark::Describe(Fields<SelectionMark>& fields) { fields.Required("mark", &SelectionMark::_mark); }

void SelectionMark::LateUpdate() { _mark->SetActive(UI::Selected() == &GetObject()); }

}  // namespace duskar
