#include "platform/ui/canvas_tree.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/widgets/selectable.h"

namespace duskar {
namespace {

bool Blocks(const Graphic* graphic) { return graphic && graphic->BlocksPointer() && graphic->IsEnabled(); }

}  // namespace

void CanvasTree::Refresh() {
    Object& root = _canvas.GetObject();
    if (_gatheredVersion == root.StructureVersion()) return;
    _nodes.clear();
    _scopes.clear();
    _layouts.clear();
    Gather(root, NO_SCOPE);
    _gatheredVersion = root.StructureVersion();
}

void CanvasTree::Gather(Object& object, int scope) {
    RectTransform& rect = RectTransform::Of(object);
    rect.Refresh();
    rect._layoutDirty = true;

    const Scope own{scope, object.GetComponent<CanvasGroup>().Get(), object.GetComponent<RectMask>().Get()};
    if (own.group || own.mask) {
        scope = static_cast<int>(_scopes.size());
        _scopes.push_back(own);
    }

    // A fitter sets the size that a group on the same object then divides, so it goes first.
    if (const auto fitter = object.GetComponent<ContentSizeFitter>()) _layouts.push_back(fitter.Get());
    if (const auto group = object.GetComponent<LayoutGroup>()) _layouts.push_back(group.Get());

    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            _nodes.push_back({.rect = &rect, .scope = scope, .graphic = graphic});
        } else if (dynamic_cast<IPointerHandler*>(component.get())) {
            _nodes.push_back({&rect, scope, nullptr, component.get(), dynamic_cast<Selectable*>(component.get())});
        }
    }

    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) Gather(*child, scope);
    }
}

void CanvasTree::UpdateLayout() {
    Refresh();
    // All widths come first, since the height of a text depends on its width.
    for (const int axis : {X_AXIS, Y_AXIS}) {
        for (LayoutController* layout : _layouts) {
            if (layout->GetRectTransform()._layoutDirty && layout->IsEnabled()) layout->Arrange(axis);
        }
    }
    for (LayoutController* layout : _layouts) layout->GetRectTransform()._layoutDirty = false;
}

CanvasTree::Inherited CanvasTree::Resolve(int scope, const Affine& transform) const {
    Inherited inherited;
    for (; scope != NO_SCOPE; scope = _scopes[scope].parent) {
        if (const CanvasGroup* group = _scopes[scope].group; group && group->IsEnabled()) {
            inherited.alpha *= group->Alpha();
            inherited.takesPointer &= group->TakesPointer();
        }
        if (const RectMask* mask = _scopes[scope].mask; mask && mask->IsEnabled()) {
            const Rect own = TransformedBounds(transform, mask->GetRectTransform().ScreenRect());
            const Rect inner = inherited.clip.value_or(own);
            inherited.clip = Rect{glm::max(own.min, inner.min), glm::min(own.max, inner.max)};
        }
    }
    return inherited;
}

void CanvasTree::Draw(Batcher& batcher, const Affine& transform) {
    Refresh();
    int scope = NO_SCOPE;
    Inherited inherited;
    for (const Node& node : _nodes) {
        if (!node.graphic || !node.graphic->IsEnabled()) continue;
        if (node.scope != scope) {
            scope = node.scope;
            inherited = Resolve(scope, transform);
            batcher.SetClip(inherited.clip);
        }
        if (inherited.alpha <= 0) continue;
        const Affine placed = transform * node.rect->GetObject().WorldTransform();
        if (inherited.clip && !inherited.clip->Overlaps(TransformedBounds(placed, node.rect->LocalRect()))) continue;
        node.graphic->Draw(batcher, placed, inherited.alpha);
    }
    batcher.SetClip(std::nullopt);
}

bool CanvasTree::IsUnderPointer(const Node& node, Vec2 point) const {
    if (!node.rect->ContainsScreenPoint(point)) return false;
    const Inherited inherited = Resolve(node.scope, Affine());
    return inherited.takesPointer && (!inherited.clip || inherited.clip->Contains(point));
}

Object* CanvasTree::HitTest(Vec2 point) {
    Refresh();
    for (auto node = _nodes.rbegin(); node != _nodes.rend(); ++node) {
        const bool isTarget = Blocks(node->graphic) || (node->pointerHandler && node->pointerHandler->IsEnabled());
        if (isTarget && IsUnderPointer(*node, point)) return &node->rect->GetObject();
    }
    return nullptr;
}

bool CanvasTree::IsBlockedAt(Vec2 point, const Object* above) {
    Refresh();
    for (auto node = _nodes.rbegin(); node != _nodes.rend(); ++node) {
        if (above && node->rect->GetObject().IsUnder(*above)) break;
        if (Blocks(node->graphic) && IsUnderPointer(*node, point)) return true;
    }
    return false;
}

std::vector<Selectable*> CanvasTree::Selectables() {
    Refresh();
    std::vector<Selectable*> selectables;
    for (const Node& node : _nodes) {
        if (node.selectable) selectables.push_back(node.selectable);
    }
    return selectables;
}

}  // namespace duskar
