#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace duskar {

/// One of the up to 32 object layers named in data/layers.yaml. The first is the default.
struct Layer {
    int index = 0;

    /// Throws for a name that is not listed.
    static Layer Named(std::string_view name);
    static const std::vector<std::string>& Names();
    const std::string& Name() const { return Names()[index]; }
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In data: a layer's name, a list of names, or `all`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits >> layer.index) & 1; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace duskar
