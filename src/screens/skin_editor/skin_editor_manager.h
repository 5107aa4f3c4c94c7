#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace duskar {

class Button;
class SkinEditorVisual;
class TextInput;
struct EntitySkinData;
struct SkinData;

/// The editor's tools.
enum class Mode { Paint = 0, Remove = 1, Fill = 2, PickColor = 3 };

/// The skin editor's scene: the two parts, the tool in hand and the name of the skin.
class SkinEditorManager : public Component {
public:
    static inline Ref<SkinEditorManager> Instance;
    /// Letters and digits only, so that a name is always a plain file name and comes back as it was saved.
    static constexpr int MAX_NAME_LENGTH = 16;
    static constexpr const char* DEFAULT_SKIN_NAME = "SKIN";

    static void Describe(Fields<SkinEditorManager>& fields);

    void OnCreate() override;
    void Start() override;

    SkinEditorVisual& BodySkinVisual() const { return *_bodySkinVisual; }
    SkinEditorVisual& FootSkinVisual() const { return *_footSkinVisual; }
    /// The skin being painted: the two parts' live sprites and a name.
    const std::shared_ptr<EntitySkinData>& CustomSkin() const { return _customSkin; }

    Mode GetMode() const { return _mode; }
    void SetMode(int modeIndex);

    /// Builds both parts from the records they were given, or from the default parts.
    void LoadFullSkin();
    void LoadSkinData(SkinEditorVisual& visual, SkinData skinData);
    /// The name field in upper case; an empty field becomes "SKIN" first.
    std::string GetNameFromInput();

private:
    void RefreshButtons();

    Ref<SkinEditorVisual> _bodySkinVisual;
    Ref<SkinEditorVisual> _footSkinVisual;
    Ref<TextInput> _skinNameInput;
    Ref<Button> _removeBtn;
    Ref<Button> _paintBtn;
    Ref<Button> _fillBtn;
    Ref<Button> _pickColorBtn;
    std::shared_ptr<EntitySkinData> _customSkin;
    Mode _mode = Mode::Paint;
};

}  // namespace duskar
