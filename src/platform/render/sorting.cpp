/*
 * Turns the names of sorting layers into numbers, gives each sorted component a serial, and keeps
 * groups in the render queue while they are enabled. Code and data share `FindLayer` but report an
 * unknown name differently: `Named` throws, `Decode` fails through the node.
 */
#include "platform/render/sorting.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/core/app_static.h"
#include "platform/render/render_system.h"

namespace duskar {
namespace {

AppStatic<uint64_t> nextSerial;

std::optional<SortingLayer> FindLayer(std::string_view name) {
    const std::vector<DataNode>& layers = Assets::Node("sorting_layers").Items();
    const auto find = [&](std::string_view wanted) {
        return std::ranges::find_if(layers, [&](const DataNode& layer) { return layer.Text() == wanted; });
    };
    if (find(name) == layers.end()) return {};
    // Numbers count from "Default": in the list Back, Default, Front they are -1, 0 and 1. The
    // data must therefore contain "Default", and its order matters.
    return SortingLayer{static_cast<int>(find(name) - find("Default"))};
}

std::string Unknown(std::string_view name) { return fmt::format("there is no sorting layer '{}'", name); }

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    if (const auto layer = FindLayer(name)) return *layer;
    throw std::invalid_argument(Unknown(name));
}

void Decode(const DataNode& node, SortingLayer& out, const LoadContext&) {
    const auto layer = FindLayer(node.Text());
    if (!layer) node.Fail(Unknown(node.Text()));
    out = *layer;
}

// Each new component takes the next number, so no two share one and a later one has the higher.
Sorted::Sorted() : _serial((*nextSerial)++) {}

void Sorted::Describe(Fields<Sorted>& fields) {
    fields.Optional("sortingLayer", &Sorted::_layer);
    fields.Optional("sortingOrder", &Sorted::_order);
    fields.Optional("sortingOffset", &Sorted::_sortingOffset);
}

void SortingGroup::Describe(Fields<SortingGroup>& fields) { Sorted::Describe(fields); }
void SortingGroup::OnEnable() { System::Get<RenderSystem>().Queue().Add(*this); }
void SortingGroup::OnDisable() { System::Get<RenderSystem>().Queue().Remove(*this); }

}  // namespace duskar
