#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace duskar {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins of a nine-sliced sprite, which do not stretch. In pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A named rectangle of a texture, with the point that it is placed by.
struct Sprite {
    std::string name;
    TexturePtr texture;
    /// In pixels from the texture's bottom left.
    Rect rect;
    /// In pixels from the bottom left of `rect`.
    Vec2 pivot{0};
    SpriteBorder border;
    float pixelsPerUnit = PIXELS_PER_UNIT;

    /// A sprite of a whole texture. The pivot is a fraction of its size.
    static SpritePtr Create(TexturePtr texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = PIXELS_PER_UNIT);

    /// In pixels.
    Vec2 Size() const { return rect.Size(); }
    /// In world units round the pivot.
    Rect Bounds() const { return {-pivot / pixelsPerUnit, (Size() - pivot) / pixelsPerUnit}; }
    /// `rect` in texture coordinates.
    Rect Uv() const { return {rect.min / Vec2(texture->Size()), rect.max / Vec2(texture->Size())}; }

    /// A copy of the pixels inside `rect`.
    Bitmap Pixels() const;
    /// This sprite over a texture of its own that holds just its pixels, and so can be painted on.
    SpritePtr Detached() const;
};

/// The frames of one animated thing. An animation picks a frame by index, so that swapping the set changes the look.
struct SpriteSet {
    std::string name;
    std::vector<SpritePtr> frames;

    /// An index past either end gives the frame at that end.
    SpritePtr Frame(int index) const;
};

using SpriteSetPtr = std::shared_ptr<const SpriteSet>;

/// In data a sprite or a set is its name in the atlas. A set may also be a list of sprites.
void Decode(const DataNode& node, SpritePtr& out, const LoadContext&);
void Decode(const DataNode& node, SpriteSetPtr& out, const LoadContext&);

}  // namespace duskar
