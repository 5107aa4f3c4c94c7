/*
 * Finds a sprite for each picture in a parsed text, by way of the action's glyph, a place in the
 * `inlineSprites` table or a name. Characters whose picture has no sprite are then rewritten in
 * place, so the character count and the picture indexes stay as they were.
 */
#include "platform/ui/text/inline_pictures.h"

#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/render/atlas.h"

namespace duskar {
namespace {

/// Empty when the device in use has no control for it.
std::string GlyphNameOf(const std::string& action) {
    try {
        return Input::GlyphOf(action);
    } catch (const std::exception&) {
        return action;  // no such action, and so no such sprite either
    }
}

std::string SpriteNameOf(const InlinePicture& picture) {
    if (picture.kind == InlinePicture::Kind::ActionGlyph) return GlyphNameOf(picture.name);

    const DataNode& table = Assets::Node("ui")["inlineSprites"];
    if (picture.kind == InlinePicture::Kind::SpriteIndex) {
        const auto& entries = table.Entries();
        return picture.index >= 0 && picture.index < std::ssize(entries) ? entries[picture.index].Text() : "";
    }
    const DataNode* entry = table.Find(picture.name);
    // A name that the table lacks is taken as the sprite's own name.
    return entry ? entry->Text() : picture.name;
}

}  // namespace

std::vector<SpritePtr> ResolveInlinePictures(RichText& text) {
    std::vector<SpritePtr> sprites;
    // Missing sprites are kept as null, so that `character.picture` indexes this list as well as
    // `text.pictures`.
    for (const InlinePicture& picture : text.pictures) sprites.push_back(Atlas::FindSprite(SpriteNameOf(picture)));

    for (StyledCharacter& character : text.characters) {
        if (character.picture < 0 || sprites[character.picture]) continue;
        const InlinePicture& picture = text.pictures[character.picture];
        const bool isUnbound = picture.kind == InlinePicture::Kind::ActionGlyph && GlyphNameOf(picture.name).empty();
        // Code 0 is a control character, for which Font::MetricsOf gives no width and no ink, so
        // nothing shows and no gap is left.
        character.code = isUnbound ? U'\0' : U'?';
        character.picture = -1;
    }
    return sprites;
}

}  // namespace duskar
