/*
 * Sets each child's position from its angle alone, on both axes at once, so running it again for
 * the other axis gives the same result.
 */
#include "framework/ui_toolkit/layout/radial_layout.h"

#include "platform/assets/fields.h"

namespace duskar::Varnis {

void RadialLayout::Describe(Fields<RadialLayout>& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("fDistance", &RadialLayout::fDistance);
    fields.Optional("minAngle", &RadialLayout::minAngle);
    fields.Optional("maxAngle", &RadialLayout::maxAngle);
    fields.Optional("startAngle", &RadialLayout::startAngle);
}

void RadialLayout::CalculateRadial() {
    constexpr Vec2 MIDDLE(0.5f);
    const auto& children = GetObject().Children();
    // Four children from 0 to 180 degrees stand 60 apart. A single child has no gap to divide, and
    // stays at `startAngle`.
    const float step = children.size() > 1 ? (maxAngle - minAngle) / static_cast<float>(children.size() - 1) : 0;
    const Vec2 shift(Padding().left - Padding().right, Padding().top - Padding().bottom);

    float angle = startAngle;
    for (const Ref<Object>& child : children) {
        RectTransform& rect = RectTransform::Of(*child);
        // With anchors and pivot in the middle, it is the child's centre that lies on the circle,
        // whatever its size.
        if (rect.GetAnchors() != Anchors{MIDDLE, MIDDLE}) rect.SetAnchors({MIDDLE, MIDDLE});
        if (rect.Pivot() != MIDDLE) rect.SetPivot(MIDDLE);
        const float radians = glm::radians(angle);
        child->SetLocalPosition(Vec2(std::cos(radians), std::sin(radians)) * fDistance + shift);
        angle += step;
    }
}

}  // namespace duskar::Varnis
