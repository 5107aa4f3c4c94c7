/*
 * Binds the keys of a tween preset to its fields; the type and the duration must be given.
 */
#include "framework/ui_toolkit/tweeners/preset_tweener_so.h"

#include "platform/assets/fields.h"

namespace duskar::Varnis {

void PresetTweenerSO::Describe(Fields<PresetTweenerSO>& fields) {
    fields.Required("animationType", &PresetTweenerSO::animationType);
    fields.Optional("easeType", &PresetTweenerSO::easeType);
    fields.Required("duration", &PresetTweenerSO::duration);
    fields.Optional("delay", &PresetTweenerSO::delay);
    fields.Optional("loop", &PresetTweenerSO::loop);
    fields.Optional("pingpong", &PresetTweenerSO::pingpong);
    fields.Optional("startPositionOffset", &PresetTweenerSO::startPositionOffset);
    fields.Optional("from", &PresetTweenerSO::from);
    // Left out, this is zero: a `Fade` with just the required keys runs from the current alpha to
    // 0.
    fields.Optional("to", &PresetTweenerSO::to);
}

}  // namespace duskar::Varnis
