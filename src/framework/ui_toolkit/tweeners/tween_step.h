#pragma once

#include "framework/ui_toolkit/tweeners/preset_tweener_so.h"
#include "platform/tween/tween.h"

namespace duskar::Varnis {

/// One preset about to be played on one object. A tweener may change any of it first.
struct TweenStep {
    /// Throws without a preset.
    static TweenStep Of(Object& object, const PresetTweenerSO* preset, bool swapped);

    /// Gives the animated value that value at once.
    void JumpTo(Vec3 value) const;
    /// Jumps to the start if the preset says so, and starts a tween on scaled time.
    Tween Play() const;

    Object& object;
    PresetTweenerSO preset;
    Tweens::Turn turn = Tweens::Turn::Full;
};

}  // namespace duskar::Varnis
