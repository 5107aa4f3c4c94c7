/*
 * Changes how a label's text looks or appears: typed out over time, shadowed, outlined or coloured
 * letter by letter. The typing is a routine that advances only while something runs it; the others
 * act at once. The shadow also writes to the material that labels share, so it reaches beyond the
 * label passed in.
 */
#include "framework/ui_toolkit/utils/text_effects.h"

#include "platform/core/log.h"
#include "platform/ui/text/font_material.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"

namespace duskar::Varnis::Utils::UtilsClass {

Routine TypeWriterEffect(Ref<Text> text, std::string content, float typingSpeed) {
    text->SetText("");
    // Works on code points, not bytes, so an accented letter is never cut in half: "né" is three
    // bytes but appears in two steps.
    const std::u32string characters = Utf8::Decode(content);
    for (size_t typed = 1; typed <= characters.size(); ++typed) {
        text->SetText(Utf8::Encode(characters.substr(0, typed)));
        co_await Seconds(typingSpeed);
    }
}

void AddShadowEffect(Text& text, Color shadowColor, Vec4 shadowOffset) {
    // Our labels have neither a vertex gradient nor a culling switch.
    FontMaterial& material = Text::SharedMaterial();
    material.SetUnderlayColor(shadowColor);
    // All four components count towards the length: (0.3, 0, 0.4, 0) gives 0.5.
    material.SetFaceDilate(glm::length(shadowOffset));
    // The offsets are added to the present margins, so a second call widens them again, while the
    // colour and the boldness are merely replaced.
    const Margins margins = text.GetMargins();
    text.SetMargins({margins.left + shadowOffset.x, margins.top + shadowOffset.y, margins.right + shadowOffset.z,
                     margins.bottom + shadowOffset.w});
}

void SetOutlineAlpha(Text& text, float alpha) { text.SetOutlineColor(text.OutlineColor().WithAlpha(alpha)); }

void SetColorPerCharacter(const Ref<Text>& text, std::span<const Color> colors) {
    if (!text || colors.empty()) return Log::Warning("The label or the list of colors is missing or empty.");
    // Equal counts let one index serve both the colours and the characters in the loop below. On a
    // mismatch nothing is coloured.
    if (std::ssize(colors) != text->CharacterCount()) {
        return Log::Warning("Number of colors provided does not match the number of characters in the text.");
    }
    for (int i = 0; i < std::ssize(colors); ++i) {
        for (Vertex& corner : text->EditCharacter(i)) corner.color = colors[i];
    }
}

}  // namespace duskar::Varnis::Utils::UtilsClass
