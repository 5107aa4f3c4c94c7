#pragma once

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace duskar {

/// Makes its children, a lamp's lights, swell and shrink without end, out of step with the other lamps.
class LightPostAnimation : public Component {
public:
    static void Describe(Fields<LightPostAnimation>& fields);

    void Start() override;
    void OnDisable() override;

private:
    /// Seconds of one swell.
    float _duration = 2;
    /// The factor by which a light grows.
    float _endValue = 1.5f;
    Ease _ease = Ease::InOutSine;
};

}  // namespace duskar
