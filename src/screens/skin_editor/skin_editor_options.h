#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class TextInput;

/// The editor's save, load, export and way back to the lobby, each asked for in a popup.
class SkinEditorOptions : public Component {
public:
    static void Describe(Fields<SkinEditorOptions>& fields);

    void SaveSkin();
    void ExportSkinToImage();
    void LoadSkin();
    void GoBackToMenu();

private:
    void Save();
    void Export();
    /// A popup with one button that closes it.
    static void Notify(const std::string& headerKey, const std::string& body);

    Ref<TextInput> _loadSkinName;
    const AudioClip* _denySound = nullptr;
};

/// An authoring tool: sorts a palette into ramps of one hue, darkest first, and writes it as palette.png in the data
/// folder.
class PaletteOrganizer : public Component {
public:
    static void Describe(Fields<PaletteOrganizer>& fields);

    void OrganizeColorsOfPalette();
    /// The palette's own pixels, as the tool last left them.
    const TexturePtr& PaletteTexture() const { return _texture; }

private:
    SpritePtr _paletteTexture;
    TexturePtr _texture;
};

}  // namespace duskar
