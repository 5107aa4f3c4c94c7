/*
 * Binds the glyph text and its label to data, both optional, and does no other work.
 */
#include "screens/widgets/glyph_text_applyer.h"

#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"

namespace duskar {

void GlyphTextApplyer::Describe(Fields<GlyphTextApplyer>& fields) {
    fields.Optional("textToApply", &GlyphTextApplyer::_textToApply);
    fields.Optional("text", &GlyphTextApplyer::_text);
}

}  // namespace duskar
