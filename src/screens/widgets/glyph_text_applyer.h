#pragma once

#include <string>

#include "platform/scene/component.h"

namespace duskar {

class Text;

/// Holds a glyph text and the label meant to show it. It changes nothing by itself: a label shows a glyph through the
/// `<glyph>` tag of its own text, and `GlyphButtonHelper` is what shows one on a selected button.
///
///     GlyphTextApplyer: {textToApply: "<glyph \"Interact\">", text: ./Label}
class GlyphTextApplyer : public Component {
public:
    static void Describe(Fields<GlyphTextApplyer>& fields);

    const std::string& TextToApply() const { return _textToApply; }
    const Ref<Text>& GetText() const { return _text; }

private:
    std::string _textToApply;
    Ref<Text> _text;
};

}  // namespace duskar
