/*
 * Plays two scale tweens in sequence on the object, 0.4 seconds in all; the first narrows it to
 * 0.8 and stretches it to 1.2.
 */
#include "entities/feedback/squash.h"

#include "platform/tween/tween.h"

namespace duskar {
namespace {

constexpr Vec3 SQUASHED_SCALE{0.8f, 1.2f, 1};
/// Each way.
constexpr float SQUASH_SECONDS = 0.2f;

}  // namespace

void Squash(Object& object, Vec3 restScale) {
    Tweens::Sequence(object)
        .Append(Tweens::Scale(object, SQUASHED_SCALE, SQUASH_SECONDS).SetEase(Ease::OutElastic))
        .Append(Tweens::Scale(object, restScale, SQUASH_SECONDS).SetEase(Ease::OutElastic));
}

}  // namespace duskar
