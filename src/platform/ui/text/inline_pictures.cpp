#include "platform/ui/text/inline_pictures.h"

#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/render/atlas.h"

namespace duskar {
namespace {

std::string SpriteNameOf(const InlinePicture& picture) {
    if (picture.kind == InlinePicture::Kind::ActionGlyph) return Input::GlyphOf(picture.name);

    const DataNode& table = Assets::Node("ui")["inlineSprites"];
    if (picture.kind == InlinePicture::Kind::SpriteIndex) {
        const auto& entries = table.Entries();
        return picture.index >= 0 && picture.index < std::ssize(entries) ? entries[picture.index].Text() : "";
    }
    const DataNode* entry = table.Find(picture.name);
    return entry ? entry->Text() : picture.name;
}

}  // namespace

std::vector<SpritePtr> ResolveInlinePictures(RichText& text) {
    std::vector<SpritePtr> sprites;
    for (const InlinePicture& picture : text.pictures) sprites.push_back(Atlas::FindSprite(SpriteNameOf(picture)));

    for (StyledCharacter& character : text.characters) {
        if (character.picture < 0 || sprites[character.picture]) continue;
        character.code = text.pictures[character.picture].kind == InlinePicture::Kind::ActionGlyph ? U'\0' : U'?';
        character.picture = -1;
    }
    return sprites;
}

}  // namespace duskar
