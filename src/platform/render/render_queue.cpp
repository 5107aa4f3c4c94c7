/*
 * Keeps the enabled renderers and groups, and draws the visible ones in order. `Draw` first
 * gathers those in view through `Enqueue`, then sorts them by their lists of keys, then draws
 * them. `_entries` and `_keys` are scratch space that each `Draw` fills anew.
 */
#include "platform/render/render_queue.h"

#include "platform/core/guarded.h"
#include "platform/render/batcher.h"

namespace duskar {
namespace {

/// How far outside its bounds a renderer may draw, for an outline. In world units.
constexpr float CULLING_MARGIN = 0.25f;

}  // namespace

// The renderer remembers its place for `Remove`. It has room for one slot, so it must not be in
// the list twice.
void RenderQueue::Add(Renderer& renderer) {
    renderer._queueSlot = _renderers.size();
    _renderers.push_back(&renderer);
}

void RenderQueue::Remove(Renderer& renderer) {
    const size_t slot = renderer._queueSlot;
    // A slot may be stale, or still the initial 0, so the pointer decides. Removing a renderer
    // that is not in the list does nothing.
    if (slot >= _renderers.size() || _renderers[slot] != &renderer) return;
    // The last one fills the gap, which saves shifting the rest: A, B, C without A becomes C, B.
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_queueSlot = slot;
    _renderers.pop_back();
}

void RenderQueue::Add(SortingGroup& group) { _groups[&group.GetObject()] = &group; }
void RenderQueue::Remove(SortingGroup& group) { _groups.erase(&group.GetObject()); }

void RenderQueue::Draw(Batcher& batcher, LayerMask visibleLayers) {
    const Rect inView = batcher.VisibleArea();
    const Rect nearView{inView.min - CULLING_MARGIN, inView.max + CULLING_MARGIN};
    const float pixelsPerUnit = batcher.View().y.y;

    _entries.clear();
    _keys.clear();
    for (Renderer* renderer : _renderers) {
        if (!visibleLayers.Contains(renderer->GetObject().GetLayer())) continue;
        Guarded(renderer, [&] {
            const Affine toWorld = renderer->GetObject().DrawTransform();
            if (renderer->BoundsAt(toWorld).Overlaps(nearView)) Enqueue(*renderer, toWorld);
        });
    }

    // Entries hold positions in `_keys` and not pointers, since the vector may move while
    // `Enqueue` fills it.
    const auto keysOf = [&](const Entry& entry) { return std::span(_keys).subspan(entry.firstKey, entry.keyCount); };
    // Comparing from the outermost key inwards keeps a group together: with plain numbers for
    // keys, [5, 1] and [5, 9] both come before [6].
    std::ranges::sort(_entries, [&](const Entry& a, const Entry& b) {
        return std::ranges::lexicographical_compare(keysOf(a), keysOf(b));
    });

    // At 100 pixels to the unit, an origin at 1.234 is drawn at 1.23. Rounding comes after culling
    // and sorting, so it affects neither.
    for (Entry& entry : _entries) {
        // Moving by whole screen pixels keeps a sprite's own pixels from shimmering at an uneven zoom.
        entry.toWorld.origin = glm::round(entry.toWorld.origin * pixelsPerUnit) / pixelsPerUnit;
        Guarded(entry.renderer, [&] { entry.renderer->Draw(batcher, entry.toWorld); });
    }
}

void RenderQueue::Enqueue(Renderer& renderer, const Affine& toWorld) {
    const size_t firstKey = _keys.size();
    _keys.push_back(renderer.KeyAt(toWorld.origin.y));
    // Starts at the renderer's own object, so a group there counts too. Each group found clears
    // the depth of the key just inside it; only the outermost key keeps its depth.
    for (const Object* object = &renderer.GetObject(); object; object = object->RawParent()) {
        const auto group = _groups.find(object);
        if (group == _groups.end()) continue;
        _keys.back().depth = 0;
        _keys.push_back(group->second->KeyAt(object->DrawPosition().y));
    }
    // The walk went from the inside out, but the comparison needs the outermost group first.
    std::reverse(_keys.begin() + firstKey, _keys.end());
    _entries.push_back({&renderer, toWorld, firstKey, _keys.size() - firstKey});
}

}  // namespace duskar
