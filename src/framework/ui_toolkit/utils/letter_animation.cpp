/*
 * Moves the corners of each visible letter up and down along a sine wave, afresh on every update.
 * The height depends only on the time and the corner's x, so nothing is remembered between frames.
 */
#include "framework/ui_toolkit/utils/letter_animation.h"

#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"

namespace duskar::Varnis {
namespace {

constexpr double AMPLITUDE = 10;
constexpr double RADIANS_PER_SECOND = 2;
constexpr double RADIANS_PER_UNIT = 0.01;

}  // namespace

void LetterAnimation::Describe(Fields<LetterAnimation>& fields) { fields.Required("label", &LetterAnimation::_label); }

void LetterAnimation::Update() {
    // The offsets below are added to the current positions, so without this reset they would pile
    // up from frame to frame.
    _label->ResetCharacters();
    for (int i = 0; i < _label->CharacterCount(); ++i) {
        if (!_label->IsCharacterVisible(i)) continue;
        for (Vertex& corner : _label->EditCharacter(i)) {
            // One ripple takes pi seconds and spans about 628 units. At time 0 a corner at x = 157
            // is near the crest, almost 10 units up.
            const double phase = RADIANS_PER_SECOND * Time::Now() + RADIANS_PER_UNIT * corner.position.x;
            corner.position.y += static_cast<float>(AMPLITUDE * std::sin(phase));
        }
    }
}

}  // namespace duskar::Varnis
