#pragma once

#include <compare>
#include <string_view>

#include "platform/scene/component.h"

namespace duskar {

class DataNode;
struct LoadContext;

/// One of the layers of data/sorting_layers.yaml. In data: its name.
struct SortingLayer {
    /// Its place in the list, counted from "Default".
    int rank = 0;

    /// Throws for a name that is not listed.
    static SortingLayer Named(std::string_view name);
    bool operator==(const SortingLayer&) const = default;
};

void Decode(const DataNode& node, SortingLayer& out, const LoadContext&);

/// The smaller of two keys is drawn first.
struct SortKey {
    int layer;
    int order;
    /// The negative of y: what is further up is further back.
    float depth;
    uint64_t serial;

    auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on `= default`
};

/// A component with a place in the drawing order: by layer, then order, then y, then age.
class Sorted : public Component {
public:
    Sorted();
    static void Describe(Fields<Sorted>& fields);

    SortingLayer GetSortingLayer() const { return _layer; }
    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    /// Its key when its object is drawn at height `y`.
    virtual SortKey KeyAt(float y) const { return {_layer.rank, _order, -(y + _sortingOffset), _serial}; }

protected:
    /// Counts up as components are made.
    uint64_t Serial() const { return _serial; }

private:
    SortingLayer _layer;
    int _order = 0;
    /// From the object's position up to the point that it sorts by, such as a figure's feet.
    float _sortingOffset = 0;
    uint64_t _serial;
};

/// Makes the renderers on and under its object sort as one thing, so that two figures never mix their limbs. Inside
/// the group they sort by layer, then order, then as they are listed; y plays no part there.
class SortingGroup : public Sorted {
public:
    static void Describe(Fields<SortingGroup>& fields);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duskar
