/*
 * Holds what the layouts share: which children take part, where content starts, and how much room
 * each child asks for. A request goes down the tree, as `LayoutRequest::Of` asks an enabled group
 * for its preferred size, and a group may ask its own children in turn. Results go back as slots
 * set on the children, or as a size that a fitter sets on its own rectangle.
 */
#include "platform/ui/layout/layout.h"

#include "platform/assets/fields.h"

namespace duskar {
namespace {

/// A group's children decide its size, whatever picture lies behind them.
float ContentSize(const Object& object, int axis) {
    if (const auto group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        return group->PreferredSize(axis);
    }
    float size = 0;
    for (const auto& component : object.Components()) {
        auto* content = dynamic_cast<ILayoutContent*>(component.get());
        // Several contents on one object overlap, so the largest decides and they are not added
        // up.
        if (content && component->IsEnabled()) size = std::max(size, content->PreferredSize(axis));
    }
    return size;
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Optional("padding", &LayoutGroup::_padding);
    fields.Optional("align", &LayoutGroup::_alignment);
}

void LayoutGroup::OnDisable() {
    if (IsEnabled()) return;  // the whole object is being hidden, and will want the same places again
    for (RectTransform* child : LayoutChildren()) {
        for (const int axis : {X_AXIS, Y_AXIS}) child->SetSlot(axis, std::nullopt);
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const Ref<Object>& child : GetObject().Children()) {
        if (!child->IsSwitchedOn() || child->IsBeingDestroyed()) continue;
        const auto element = child->GetComponent<LayoutElement>();
        if (!element || !element->ignore) children.push_back(&RectTransform::Of(*child));
    }
    return children;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float start, float size) {
    child.SetSlot(axis, RectTransform::Slot{start, size});
}

float LayoutGroup::InnerSize(int axis) const { return GetRectTransform().Size()[axis] - _padding.Total()[axis]; }

float LayoutGroup::AlignedStart(int axis, float size) const {
    const float spare = InnerSize(axis) - size;
    // Slots count down from the top while alignment counts up from the bottom, hence 1 - y. With
    // 100 to spare, `top` (y = 1) adds 0 and `bottom` adds 100. If content is too big, the spare
    // is negative and centred content overhangs both ends equally.
    return axis == X_AXIS ? _padding.left + spare * _alignment.point.x
                          : _padding.top + spare * (1 - _alignment.point.y);
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Optional("flexible", &LayoutElement::flexible);
    fields.Optional("minSize", &LayoutElement::minSize);
    fields.Optional("ignore", &LayoutElement::ignore);
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Optional("horizontal", &ContentSizeFitter::_horizontal);
    fields.Optional("vertical", &ContentSizeFitter::_vertical);
}

void ContentSizeFitter::Arrange(int axis) {
    if (Fits(axis)) GetRectTransform().SetSizeAlong(axis, LayoutRequest::Of(GetRectTransform(), axis).size);
}

LayoutRequest LayoutRequest::Of(const RectTransform& rect, int axis) {
    const auto fitter = rect.GetComponent<ContentSizeFitter>();
    const bool fits = fitter && fitter->Fits(axis);
    // A fitted rectangle ignores its present size, which the fitter itself wrote. Reading it back
    // would keep the rectangle from following its content.
    const bool hasOwnSize = !fits && rect.SizeDelta()[axis] > 0;

    LayoutRequest request;
    request.size = hasOwnSize ? rect.SizeDelta()[axis] : ContentSize(rect.GetObject(), axis);
    request.isFixed = fits || hasOwnSize;
    if (const auto element = rect.GetComponent<LayoutElement>()) {
        request.minSize = element->minSize[axis];
        // The minimum also lifts a size of its own: a height of 40 with a minimum of 80 asks for
        // 80.
        request.size = std::max(request.size, request.minSize);
        request.flexible = element->flexible;
    }
    return request;
}

}  // namespace duskar
