/*
 * Each late update enables the Image only while its object's parent is the selected control.
 */
#include "screens/widgets/selection_mark.h"

#include "platform/ui/image.h"
#include "platform/ui/ui.h"

namespace duskar {

void SelectionMark::LateUpdate() { GetComponent<Image>()->SetEnabled(UI::Selected() == GetObject().RawParent()); }

}  // namespace duskar
