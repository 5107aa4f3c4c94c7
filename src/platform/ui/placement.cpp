/*
 * Reads margins, alignments and anchors from data, either as numbers or as names looked up in two
 * tables. Anchors build on alignments: a name that is not a stretch is read as a point.
 */
#include "platform/ui/placement.h"

#include "platform/assets/fields.h"

namespace duskar {
namespace {

constexpr std::pair<std::string_view, Vec2> POINTS[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

constexpr std::pair<std::string_view, Anchors> STRETCHES[] = {
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

}  // namespace

void Decode(const DataNode& node, Margins& out, const LoadContext& context) {
    // Four numbers go left, top, right, bottom. Otherwise the pair is used twice: [10, 20] gives
    // 10 at the left and right, 20 at the top and bottom.
    if (node.IsList() && node.Items().size() == 4) {
        const auto sides = Decoded<Vec4>(node, context);
        out = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        const auto pair = Decoded<Vec2>(node, context);
        out = {pair.x, pair.y, pair.x, pair.y};
    }
}

void Decode(const DataNode& node, Alignment& out, const LoadContext&) {
    const auto* match = std::ranges::find(POINTS, node.Text(), [](const auto& entry) { return entry.first; });
    // The next line reads `match`, so this relies on `Fail` not returning.
    if (match == std::end(POINTS)) node.Fail("'" + node.Text() + "' is not a place such as center, left or top-right");
    out.point = match->second;
}

void Decode(const DataNode& node, Anchors& out, const LoadContext& context) {
    if (node.IsList()) {
        const auto corners = Decoded<Vec4>(node, context);
        out = {{corners[0], corners[1]}, {corners[2], corners[3]}};
        return;
    }
    const auto* match = std::ranges::find(STRETCHES, node.Text(), [](const auto& entry) { return entry.first; });
    if (match != std::end(STRETCHES)) {
        out = match->second;
    } else {
        // Equal corners make a point: `top` gives (0.5, 1) for both. An unknown name is also
        // reported from here, by the `Alignment` decoder.
        out.min = out.max = Decoded<Alignment>(node, context).point;
    }
}

}  // namespace duskar
