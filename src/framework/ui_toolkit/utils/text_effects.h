#pragma once

#include <span>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace duskar {
class Text;
}

/// Effects on a label.
namespace duskar::Varnis::Utils::UtilsClass {

/// Types `content` into the label, waiting `typingSpeed` scaled seconds after each character.
Routine TypeWriterEffect(Ref<Text> text, std::string content, float typingSpeed);

/// Gives every label of the font, through the material that they share, a shadow of that colour where they have none
/// of their own, and faces made bolder by the length of `shadowOffset` (1 and more is the boldest); and widens this
/// label's left, top, right and bottom margins by the four numbers.
void AddShadowEffect(Text& text, Color shadowColor, Vec4 shadowOffset);
void SetOutlineAlpha(Text& text, float alpha);

/// Takes one colour for each character; any other number is a logged warning.
void SetColorPerCharacter(const Ref<Text>& text, std::span<const Color> colors);

}  // namespace duskar::Varnis::Utils::UtilsClass
