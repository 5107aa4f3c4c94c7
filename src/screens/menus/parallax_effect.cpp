/*
 * Lifts an object by a set distance when it starts, then swings it without end between that height
 * and the same distance below its first place, the end of one tween starting the next.
 */
#include "screens/menus/parallax_effect.h"

#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace duskar {
namespace {

Tween MoveAnchoredY(RectTransform& rect, float to, float seconds) {
    const Ref<RectTransform> target(&rect);
    return Tweens::Value(rect, rect.AnchoredPosition().y, to, seconds,
                         [target](float y) {
                             target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                         })
        .SetEase(Ease::InOutSine);
}

}  // namespace

void ParallaxEffect::Describe(Fields<ParallaxEffect>& fields) {
    fields.Optional("maxDistanceAnim", &ParallaxEffect::maxDistanceAnim);
    fields.Optional("durationAnim", &ParallaxEffect::durationAnim);
}

void ParallaxEffect::OnCreate() {
    rectTransform = &RectTransform::Of(GetObject());
    initialPosition = rectTransform->AnchoredPosition();
}

// Up to the top first, then between the top and the bottom for as long as the menu shows.
void ParallaxEffect::Start() {
    MoveAnchoredY(*rectTransform, initialPosition.y + maxDistanceAnim, durationAnim).OnComplete([this] { Float(); });
}

void ParallaxEffect::Float() {
    // The swing begins at the top, where the first move ends: with a distance of 7.5 and a first
    // place at y = 100, it runs between 107.5 and 92.5.
    MoveAnchoredY(*rectTransform, initialPosition.y - maxDistanceAnim, durationAnim)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

}  // namespace duskar
