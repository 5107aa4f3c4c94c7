#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace duskar {

/// A skin that the player painted.
struct EntitySkinData {
    SpritePtr entityBodySprite;
    SpritePtr entityFootSprite;
    /// In upper case.
    std::string itemName;

    void SetBodySprite(SpritePtr sprite) { entityBodySprite = std::move(sprite); }
    void SetFootSprite(SpritePtr sprite) { entityFootSprite = std::move(sprite); }
    void SetItemName(std::string name) { itemName = std::move(name); }
};

}  // namespace duskar
