/*
 * Draws one stat as a bar filled to its share of the maximum, with the figures beside it.
 */
#include "screens/hud/stat_container.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"

namespace duskar {

void StatContainer::Describe(Fields<StatContainer>& fields) {
    fields.Required("fillBar", &StatContainer::fillBar);
    fields.Required("valueText", &StatContainer::valueText);
}

void StatContainer::Show(int value, int maximum) const {
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 fills 0.25.
    fillBar->SetFillAmount(maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum));
    valueText->SetText(fmt::format("{0} / {1}", value, maximum));
}

}  // namespace duskar
