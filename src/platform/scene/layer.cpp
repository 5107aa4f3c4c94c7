/*
 * Reads the layer names from data on first use and turns names into indices and mask bits. An
 * index is the name's place in the list, so reordering the list renumbers the layers.
 */
#include "platform/scene/layer.h"

#include "platform/assets/fields.h"
#include "platform/core/app_static.h"

namespace duskar {
namespace {

constexpr size_t MAX_LAYERS = 32;

AppStatic<std::vector<std::string>> names;

}  // namespace

const std::vector<std::string>& Layer::Names() {
    if (names->empty()) {
        const DataNode& list = Assets::Node("layers");
        // A `LayerMask` has one bit per layer, 32 in all.
        if (list.Items().size() > MAX_LAYERS) list.Fail("too many layers");
        names = Decoded<std::vector<std::string>>(list);
    }
    return *names;
}

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) throw std::invalid_argument("no layer is named \"" + std::string(name) + "\"");
    return {static_cast<int>(found - Names().begin())};
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    // Names at places 0 and 3 give 1 | 8 = 9.
    for (const std::string_view name : layerNames) mask = mask | Of(Layer::Named(name));
    return mask;
}

}  // namespace duskar
