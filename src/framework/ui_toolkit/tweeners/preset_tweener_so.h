#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace duskar::Varnis {

/// What a preset animates. `Fade` reads x; `MoveUnits` shakes sideways by x and comes back.
enum class UIAnimationType {
    MoveTransform,
    Scale,
    ScaleX,
    ScaleY,
    Fade,
    Size,
    Rotation,
    MoveLocalX,
    MoveLocalY,
    MoveUnits,
};

/// One authored UI animation. The shared ones are in data/records/tweens.yaml.
///
///     {animationType: Scale, easeType: OutBack, duration: 0.2, startPositionOffset: true, from: 0.8, to: 1}
struct PresetTweenerSO : Record {
    static void Describe(Fields<PresetTweenerSO>& fields);

    UIAnimationType animationType = UIAnimationType::MoveTransform;
    Ease easeType = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    /// Repeats for ever from the start.
    bool loop = false;
    /// Repeats for ever back and forth, and wins over `loop`.
    bool pingpong = false;
    /// The value jumps to `from` first. Otherwise it starts from where it stands.
    bool startPositionOffset = false;
    Vec3 from{0};
    Vec3 to{0};
};

}  // namespace duskar::Varnis
