#pragma once

#include <string>
#include <vector>

#include "bake/art/sprite.h"

namespace duskar::bake {

/// Sprites packed on square pages, and the JSON index that tells the game where each one is.
struct Atlas {
    static constexpr int PAGE_SIZE = 2048;

    std::vector<Image> pages;
    std::string index;

    static std::string PageName(std::size_t page);
};

/// Ordinary sprites fill the first pages and large ones the pages after; previews are left out.
Atlas PackAtlas(const std::vector<Sprite>& sprites);

}  // namespace duskar::bake
