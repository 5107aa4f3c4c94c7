/*
 * Runs callbacks later in the frame or in the next one, and builds new sprites and textures from
 * existing ones. The sources are taken as const, and each copy is a new object for the caller to
 * hold.
 */
#include "framework/utils/extensions.h"

#include "platform/scene/component.h"

namespace duskar::Extensions {
namespace {

// Takes the function that makes the wait, so one routine serves both kinds of delay. `action` must
// hold a function, as calling an empty one throws.
Routine IExecuteAfter(Wait (*wait)(), std::function<void()> action) {
    co_await wait();
    action();
}

}  // namespace

void ExecuteInEndOfFrame(Component& host, std::function<void()> action) {
    host.StartRoutine(IExecuteAfter(EndOfFrame, std::move(action)));
}

void ExecuteInNextFrame(Component& host, std::function<void()> action) {
    host.StartRoutine(IExecuteAfter(NextFrame, std::move(action)));
}

SpritePtr Copy(const Sprite& sprite, bool copyTexture) {
    auto copy = std::make_shared<Sprite>(sprite);
    copy->name += " (Copy)";
    // The member-wise copy above still points to the original's texture; this gives it its own.
    // The sprite must have a texture when `copyTexture` is set.
    if (copyTexture) copy->texture = Copy(*sprite.texture);
    return copy;
}

TexturePtr Copy(const Texture& texture) { return Texture::Create(texture.Pixels(), texture.Filter()); }

SpritePtr ReplaceTexture(const Sprite& sprite, TexturePtr texture) {
    auto copy = std::make_shared<Sprite>(sprite);
    copy->texture = std::move(texture);
    return copy;
}

TexturePtr UpscaleTexture(const Texture& source, int newWidth, int newHeight) {
    const Bitmap& pixels = source.Pixels();
    Bitmap resized({newWidth, newHeight});
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Takes the nearest source pixel at or below the scaled position. Multiplying before
            // dividing keeps the integer result exact: from width 2 to 4, columns 0 to 3 read 0,
            // 0, 1, 1. A smaller target skips pixels instead.
            resized.At(x, y) = pixels.At(x * pixels.Width() / newWidth, y * pixels.Height() / newHeight);
        }
    }
    return Texture::Create(std::move(resized), source.Filter());
}

}  // namespace duskar::Extensions
