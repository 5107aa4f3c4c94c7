#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/renderer.h"

namespace duskar {

/// The enabled renderers and sorting groups. It hands a batcher those in view, back to front.
class RenderQueue {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SortingGroup& group);
    void Remove(SortingGroup& group);

    void Draw(Batcher& batcher, LayerMask visibleLayers);

private:
    struct Entry {
        Renderer* renderer;
        Affine toWorld;
        /// A stretch of `_keys`: those of its groups from the outermost inwards, then its own.
        size_t firstKey;
        size_t keyCount;
    };

    void Enqueue(Renderer& renderer, const Affine& toWorld);

    std::vector<Renderer*> _renderers;
    std::unordered_map<const Object*, const SortingGroup*> _groups;
    std::vector<Entry> _entries;
    std::vector<SortKey> _keys;
};

}  // namespace duskar
