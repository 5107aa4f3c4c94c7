#pragma once

#include "platform/ui/layout/layout.h"

namespace duskar::Varnis {

/// Places its children on a circle of radius `fDistance`: the first at `startAngle`, and the last `maxAngle` less
/// `minAngle` degrees further on, counter-clockwise. The padding shifts the circle.
///
///     RadialLayout: {fDistance: 200, maxAngle: 180, startAngle: 90}
class RadialLayout : public LayoutGroup {
public:
    static void Describe(Fields<RadialLayout>& fields);

    void Arrange(int /*axis*/) override { CalculateRadial(); }
    void CalculateRadial();

    float fDistance = 0;
    float minAngle = 0;
    float maxAngle = 0;
    float startAngle = 0;
};

}  // namespace duskar::Varnis
