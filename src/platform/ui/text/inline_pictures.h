#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/text/rich_text.h"

namespace duskar {

/// The sprite for each of the text's pictures. A `<sprite>` that does not exist becomes a question mark in the text,
/// and a `<glyph>` for which the device in use has no control becomes nothing.
std::vector<SpritePtr> ResolveInlinePictures(RichText& text);

}  // namespace duskar
