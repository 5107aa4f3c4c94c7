/*
 * Makes sprites over whole textures, copies out the pixels that a sprite covers, and picks frames
 * of a set by a clamped index.
 */
#include "platform/render/sprite.h"

namespace duskar {

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    // Read before `texture` is moved from. A pivot of (0.5, 0.5) on 32x16 pixels becomes (16, 8).
    const Vec2 size = texture->Size();
    return std::make_shared<Sprite>(Sprite{
        .texture = std::move(texture), .rect = {Vec2(0), size}, .pivot = pivot * size, .pixelsPerUnit = pixelsPerUnit});
}

Bitmap Sprite::Pixels() const { return texture->Pixels().Cropped(rect.min, Size()); }

SpritePtr Sprite::Detached() const {
    auto copy = std::make_shared<Sprite>(*this);
    copy->texture = Texture::Create(Pixels(), texture->Filter());
    // The pivot counts from the corner of `rect`, so it needs no change.
    copy->rect = {Vec2(0), Size()};
    return copy;
}

SpritePtr SpriteSet::Frame(int index) const {
    return frames.empty() ? nullptr : frames[std::clamp(index, 0, static_cast<int>(frames.size()) - 1)];
}

}  // namespace duskar
