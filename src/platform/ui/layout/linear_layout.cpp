/*
 * Lines children up along one axis and sizes them separately across it. Along the line,
 * `ArrangeAlong` totals the requests first, then shares out spare room or takes back what is
 * missing, and only then places the children in order. Across it, each child is handled without
 * regard to the others.
 */
#include "platform/ui/layout/linear_layout.h"

#include "platform/assets/fields.h"

namespace duskar {

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", &LinearLayout::_spacing);
    fields.Optional("expand", &LinearLayout::_expand);
    fields.Optional("stretch", &LinearLayout::_stretch);
}

float LinearLayout::PreferredSize(int axis) {
    const auto children = LayoutChildren();
    float total = 0;
    float largest = 0;
    for (const RectTransform* child : children) {
        const float size = LayoutRequest::Of(*child, axis).size;
        total += size + _spacing;
        largest = std::max(largest, size);
    }
    // The sum has one gap too many: three children of 10 with spacing 5 add up to 45, less 5 is
    // 40.
    return Padding().Total()[axis] + (axis == _lineAxis && !children.empty() ? total - _spacing : largest);
}

void LinearLayout::Arrange(int axis) {
    if (axis == _lineAxis) {
        ArrangeAlong(LayoutChildren());
    } else {
        ArrangeAcross(LayoutChildren(), axis);
    }
}

void LinearLayout::ArrangeAlong(const std::vector<RectTransform*>& children) {
    std::vector<LayoutRequest> requests;
    // Starts one gap below zero, because each child adds a gap and the last needs none.
    float length = -_spacing;
    float shares = 0;
    float shrinkable = 0;
    for (const RectTransform* child : children) {
        LayoutRequest request = LayoutRequest::Of(*child, _lineAxis);
        if (_expand && !request.isFixed) {
            // Starting from the minimum and not the content gives children with equal shares and
            // minimums equal sizes.
            request.size = request.minSize;
            if (request.flexible == 0) request.flexible = 1;
        }
        // Leaves a fixed child nothing to give when room is short.
        if (request.isFixed) request.minSize = request.size;
        length += request.size + _spacing;
        shares += request.flexible;
        shrinkable += request.size - request.minSize;
        requests.push_back(request);
    }

    const float spare = InnerSize(_lineAxis) - length;
    const float growth = spare > 0 && shares > 0 ? spare / shares : 0;
    // The fraction of its slack that each child gives up. Short by 20, with sizes 100 and 50 and
    // minimums 60 and 50, it is 20 / 40, giving 80 and 50. Capped at 1, so no child goes below its
    // minimum and the line overflows instead.
    const float shrinkage = spare < 0 && shrinkable > 0 ? Clamp01(-spare / shrinkable) : 0;
    float start = AlignedStart(_lineAxis, length + growth * shares - shrinkage * shrinkable);
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutRequest& request = requests[i];
        const float size = request.size + growth * request.flexible - shrinkage * (request.size - request.minSize);
        SetChildAlongAxis(*children[i], _lineAxis, start, size);
        start += size + _spacing;
    }
}

void LinearLayout::ArrangeAcross(const std::vector<RectTransform*>& children, int axis) {
    const float room = InnerSize(axis);
    for (RectTransform* child : children) {
        const LayoutRequest request = LayoutRequest::Of(*child, axis);
        float size = request.size;
        // The minimum is applied last, so it wins even over the room there is.
        if (!request.isFixed) size = std::max(_stretch ? room : std::min(size, room), request.minSize);
        SetChildAlongAxis(*child, axis, AlignedStart(axis, size), size);
    }
}

}  // namespace duskar
