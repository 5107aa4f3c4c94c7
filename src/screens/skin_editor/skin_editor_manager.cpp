/*
 * Holds what the parts of the skin editor share: the tool in hand, the two parts and the skin they
 * form. Loading takes two steps: LoadSkinData leaves a record with a part, and LoadFullSkin then
 * has both parts build their sprites and joins them into the custom skin. The tool buttons follow
 * the mode, and the name field is brought into its final form when the name is asked for.
 */
#include "screens/skin_editor/skin_editor_manager.h"

#include <cctype>

#include "framework/utils/extensions.h"
#include "platform/assets/fields.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_input.h"
#include "progression/skins/entity_skin_data.h"
#include "screens/skin_editor/skin_editor_visual.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {

void SkinEditorManager::Describe(Fields<SkinEditorManager>& fields) {
    fields.Required("bodySkinVisual", &SkinEditorManager::_bodySkinVisual);
    fields.Required("footSkinVisual", &SkinEditorManager::_footSkinVisual);
    fields.Required("skinNameInput", &SkinEditorManager::_skinNameInput);
    fields.Required("removeBtn", &SkinEditorManager::_removeBtn);
    fields.Required("paintBtn", &SkinEditorManager::_paintBtn);
    fields.Required("fillBtn", &SkinEditorManager::_fillBtn);
    fields.Required("pickColorBtn", &SkinEditorManager::_pickColorBtn);
    fields.Action("SetMode", &SkinEditorManager::SetMode);
}

void SkinEditorManager::OnCreate() { Instance = this; }

void SkinEditorManager::Start() {
    _mode = Mode::Paint;
    RefreshButtons();
    LoadFullSkin();
    Extensions::ExecuteInNextFrame(*this, [] {
        if (CloudTransitionManager::Instance) CloudTransitionManager::Instance->ShowClouds(false, true);
    });
}

void SkinEditorManager::SetMode(int modeIndex) {
    if (modeIndex < static_cast<int>(Mode::Paint) || modeIndex > static_cast<int>(Mode::PickColor)) return;
    _mode = static_cast<Mode>(modeIndex);
    RefreshButtons();
}

void SkinEditorManager::LoadFullSkin() {
    for (SkinEditorVisual* visual : {&*_bodySkinVisual, &*_footSkinVisual}) {
        // A part built from its default gives no name and leaves the field alone. When both give
        // one, the foot's stays, as it comes second.
        if (const std::optional<std::string> name = visual->LoadSkin()) _skinNameInput->SetText(*name);
    }
    // Made only after both parts have loaded, because loading replaces their sprites.
    _customSkin = std::make_shared<EntitySkinData>(
        EntitySkinData{_bodySkinVisual->LoadSprite(), _footSkinVisual->LoadSprite(), _skinNameInput->GetText()});
}

void SkinEditorManager::LoadSkinData(SkinEditorVisual& visual, SkinData skinData) {
    visual.skinDataToLoad = std::move(skinData);
}

std::string SkinEditorManager::GetNameFromInput() {
    // A name comes back from the files only if it has no "_", and it is part of a file name: letters and digits only.
    std::string name;
    // "ab_c 1" becomes "ABC1", and what comes after the sixteenth kept character is dropped. The
    // casts matter because isalnum and toupper are undefined for a negative char.
    for (const char c : _skinNameInput->GetText()) {
        if (std::isalnum(static_cast<unsigned char>(c)) && std::ssize(name) < MAX_NAME_LENGTH) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (name.empty()) name = DEFAULT_SKIN_NAME;
    // Written back so that the field shows the name that is really used.
    _skinNameInput->SetText(name);
    return name;
}

void SkinEditorManager::RefreshButtons() {
    // The tool in hand is the one whose button cannot be pressed.
    _paintBtn->SetInteractable(_mode != Mode::Paint);
    _removeBtn->SetInteractable(_mode != Mode::Remove);
    _fillBtn->SetInteractable(_mode != Mode::Fill);
    _pickColorBtn->SetInteractable(_mode != Mode::PickColor);
}

}  // namespace duskar
