#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class Batcher;
class CanvasGroup;
class Graphic;
class LayoutController;
class RectMask;
class RectTransform;
class Selectable;

/// The active objects of one canvas as flat lists in drawing order. They are gathered again only when objects come,
/// go or are switched, so a frame in which nothing changed costs a few comparisons.
class CanvasTree {
public:
    explicit CanvasTree(Component& canvas) : _canvas(canvas) {}

    void UpdateLayout();
    /// `transform` follows each object's world transform.
    void Draw(Batcher& batcher, const Affine& transform);

    /// The topmost object that takes the pointer at a screen point, or null.
    Object* HitTest(Vec2 point);
    /// Whether a graphic that blocks the pointer lies over the point, not counting those drawn up to the end of
    /// `above`, which may be null.
    bool IsBlockedAt(Vec2 point, const Object* above);
    std::vector<Selectable*> Selectables();

private:
    /// What a `CanvasGroup` or a `RectMask` does to everything under it.
    struct Scope {
        int parent;
        CanvasGroup* group;
        RectMask* mask;
    };

    struct Node {
        RectTransform* rect;
        int scope;
        Graphic* graphic = nullptr;
        Component* pointerHandler = nullptr;
        Selectable* selectable = nullptr;
    };

    struct Inherited {
        float alpha = 1;
        bool takesPointer = true;
        std::optional<Rect> clip;
    };

    static constexpr int NO_SCOPE = -1;

    void Refresh();
    void Gather(Object& object, int scope);
    Inherited Resolve(int scope, const Affine& transform) const;
    bool IsUnderPointer(const Node& node, Vec2 point) const;

    Component& _canvas;
    std::optional<uint32_t> _gatheredVersion;
    std::vector<Node> _nodes;
    std::vector<Scope> _scopes;
    std::vector<LayoutController*> _layouts;
};

}  // namespace duskar
