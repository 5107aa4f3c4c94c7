#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace duskar {

class RectTransform;

/// Makes a piece of menu artwork float gently up and down about where it was placed.
class ParallaxEffect : public Component {
public:
    static void Describe(Fields<ParallaxEffect>& fields);

    void OnCreate() override;
    void Start() override;

private:
    void Float();

    Ref<RectTransform> rectTransform;
    Vec2 initialPosition{0};
    /// Units above and below the place.
    float maxDistanceAnim = 7.5f;
    /// Seconds for each way.
    float durationAnim = 1.9f;
};

}  // namespace duskar
