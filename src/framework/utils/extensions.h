#pragma once

#include <functional>

#include "framework/ui_toolkit/utils/shortcuts.h"
#include "platform/render/sprite.h"

/// Deferred actions, and copies of sprites and textures.
namespace duskar::Extensions {

// A deferred action is a routine of `host`: it never runs once that is inactive or gone.
void ExecuteInEndOfFrame(Component& host, std::function<void()> action);
void ExecuteInNextFrame(Component& host, std::function<void()> action);
using Varnis::Utils::UtilsClass::DelayedAction;

/// Named after the original, with " (Copy)". It shares the original's texture unless `copyTexture` is set.
SpritePtr Copy(const Sprite& sprite, bool copyTexture = false);
TexturePtr Copy(const Texture& texture);
/// The same sprite over another texture.
SpritePtr ReplaceTexture(const Sprite& sprite, TexturePtr texture);
/// Resizes without blending.
TexturePtr UpscaleTexture(const Texture& source, int newWidth, int newHeight);

}  // namespace duskar::Extensions
