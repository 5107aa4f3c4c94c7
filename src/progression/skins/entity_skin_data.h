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
};

}  // namespace duskar
