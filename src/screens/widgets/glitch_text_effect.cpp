/*
 * Replaces a label's text with random printable characters at each interval while active. Update
 * counts the time and ApplyGlitchEffect writes the text.
 */
#include "screens/widgets/glitch_text_effect.h"

#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"

namespace duskar {

void GlitchTextEffect::Describe(Fields<GlitchTextEffect>& fields) {
    fields.Optional("text", &GlitchTextEffect::_text);
    fields.Optional("changeInterval", &GlitchTextEffect::_changeInterval);
    fields.Optional("textInside", &GlitchTextEffect::_textInside);
    fields.Optional("isActive", &GlitchTextEffect::_isActive);
}

void GlitchTextEffect::Update() {
    if (!_isActive || (_timer += Time::RealDelta()) < _changeInterval) return;
    ApplyGlitchEffect();
    // Starting again from zero gives one scramble after a long frame, not several to catch up.
    _timer = 0;
}

GlitchTextEffect& GlitchTextEffect::ToggleIsActive(bool isActive) {
    // Scrambling turns tags off, so they come back here; the last scrambled text stays.
    if (_isActive && !isActive) Label().SetRichText(true);
    _isActive = isActive;
    return *this;
}

void GlitchTextEffect::ApplyGlitchEffect() {
    // Counts characters, not bytes: "é" takes two bytes in UTF-8 but gives one.
    std::string scrambled(Utf8::Decode(_textInside).size(), ' ');
    for (char& character : scrambled) character = static_cast<char>(Random::Range('!', '~' + 1));
    Label().SetRichText(false);  // chance may spell a tag
    Label().SetText(std::move(scrambled));
}

Text& GlitchTextEffect::Label() const { return _text ? *_text : *GetComponent<Text>(); }

}  // namespace duskar
