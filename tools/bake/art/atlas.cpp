/*
 * Packs sprites into as many fixed-size pages as they need and records each one's place in a JSON
 * index. `PackAtlas` sorts them into two waiting lists, and `FillPage` empties a list page by
 * page. Space is reserved with the extruded edge included, while the index gives the rectangle
 * without it.
 */
#include "bake/art/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "bake/art/geometry.h"

namespace duskar::bake {
namespace {

/// Each sprite's edge is repeated this far, so that sampling just outside it does not pick up a neighbour.
constexpr int EXTRUSION = 1;

void CopyExtruded(const Image& image, Image& page, int left, int top) {
    // The area reaches one pixel beyond the image on each side, and clamping maps x = -1 to column
    // 0. A sprite of 16 by 16 thus fills 18 by 18 pixels. The image must not be empty, since
    // `std::clamp` needs an upper bound no less than the lower.
    Area{0, 0, image.width, image.height}.Grown(EXTRUSION).ForEach([&](int x, int y) {
        page.At(left + x, top + y) = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    });
}

/// Adds a page with as many of the waiting sprites as fit, and takes those off the list.
void FillPage(const std::vector<Sprite>& sprites, std::vector<stbrp_rect>& waiting, Atlas& atlas,
              nlohmann::json& index) {
    // With as many nodes as the page is wide, the packer can place rectangles to the exact pixel.
    std::vector<stbrp_node> nodes(Atlas::PAGE_SIZE);
    stbrp_context packer;
    stbrp_init_target(&packer, Atlas::PAGE_SIZE, Atlas::PAGE_SIZE, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    const std::size_t number = atlas.pages.size();
    Image& page = atlas.pages.emplace_back(Atlas::PAGE_SIZE, Atlas::PAGE_SIZE);
    // Names are added in page order, so a sprite's "page" number is also the position in this
    // list.
    index["pages"].push_back(Atlas::PageName(number));
    for (const stbrp_rect& place : waiting) {
        if (!place.was_packed) continue;
        // The packer may reorder the rectangles; `id` leads back to the sprite.
        const Sprite& sprite = sprites[place.id];
        // A place at (0, 0) for a sprite of 16 by 16 is recorded as the rectangle 1, 1, 16, 16.
        const int x = place.x + EXTRUSION, y = place.y + EXTRUSION;
        CopyExtruded(sprite.image, page, x, y);
        index["sprites"][sprite.name] = {{"page", number},
                                         {"rect", {x, y, sprite.image.width, sprite.image.height}},
                                         {"pivot", {sprite.pivot.x, sprite.pivot.y}},
                                         {"border", sprite.border}};
    }
    // What did not fit stays on the list for the next page.
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
}

}  // namespace

std::string Atlas::PageName(std::size_t page) { return fmt::format("atlas_{}.png", page); }

Atlas PackAtlas(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> ordinary, large;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        if (sprite.preview) continue;
        stbrp_rect place{};
        place.id = static_cast<int>(i);
        place.w = sprite.image.width + 2 * EXTRUSION;
        place.h = sprite.image.height + 2 * EXTRUSION;
        // This also lets the loops below end: whatever passes fits on an empty page, so each page
        // takes at least one sprite. The longest side allowed is 2046, which with its extrusion
        // makes 2048.
        if (std::max(place.w, place.h) > Atlas::PAGE_SIZE) {
            throw std::runtime_error(
                fmt::format("{}: error: '{}' is larger than an atlas page", sprite.source, sprite.name));
        }
        (sprite.large ? large : ordinary).push_back(place);
    }

    Atlas atlas;
    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    while (!ordinary.empty()) FillPage(sprites, ordinary, atlas, index);
    while (!large.empty()) FillPage(sprites, large, atlas, index);
    // JSON objects keep their keys sorted here, so the same sprites in the same places give the
    // same text, which the baker compares to skip the write.
    atlas.index = index.dump();
    return atlas;
}

}  // namespace duskar::bake
