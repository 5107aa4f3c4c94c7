/*
 * Measures the distance between two objects anew in each update and writes it to a text.
 */
#include "framework/devices/display_distance.h"

#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"

namespace duskar {

void DisplayDistance::Describe(Fields<DisplayDistance>& fields) {
    fields.Required("text", &DisplayDistance::_text);
    fields.Required("from", &DisplayDistance::_from);
    fields.Required("to", &DisplayDistance::_to);
}

void DisplayDistance::Update() {
    // The pattern groups thousands and keeps three decimals, so 1234.5 reads as 1,234.500.
    _text->SetText(FormatText("{0:#,0.000}", Distance(_from->Position(), _to->Position())));
}

}  // namespace duskar
