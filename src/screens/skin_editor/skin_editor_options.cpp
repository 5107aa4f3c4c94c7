/*
 * Runs the saving, exporting, loading and leaving of the skin editor, and sorts a palette in a
 * separate tool. Saving and exporting ask first, then take the name from the manager's field,
 * write the body and the foot as two files told apart by their suffix, and report the outcome in
 * the same popup. Loading goes the other way: both files are read and checked before the manager
 * gets either record and rebuilds the parts. The manager and the popup have to exist before any of
 * this is called.
 */
#include "screens/skin_editor/skin_editor_options.h"

#include <algorithm>
#include <cctype>

#include "framework/audio/audio_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "framework/utils/extensions.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets/text_input.h"
#include "progression/skins/custom_skin_loader.h"
#include "progression/skins/skin_exporter.h"
#include "screens/skin_editor/skin_editor_manager.h"
#include "screens/skin_editor/skin_editor_visual.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;
using Varnis::MessagePopupUIBase;

constexpr const char* LOBBY_SCENE = "SC_Lobby";
/// The same word in both languages, and shown as it stands.
constexpr const char* NO = "NO";

SkinEditorManager& Editor() { return *SkinEditorManager::Instance; }

/// A question with "NO" and the positive key; the positive button closes it and then acts.
void Ask(const std::string& headerKey, const std::string& bodyKey, const std::string& positiveKey,
         std::function<void()> onPositive) {
    MessagePopupUIBase& popup = *MessagePopupUIBase::Instance;
    popup.ShowMessage({.header = GetLocalizedText(headerKey),
                       .title = GetLocalizedText(bodyKey),
                       .negative = NO,
                       .positive = GetLocalizedText(positiveKey),
                       .onPositive = [&popup, onPositive = std::move(onPositive)] {
                           // Closed first because the action may show its outcome in this same
                           // popup, and closing it afterwards would hide that message.
                           popup.HideUIElement();
                           onPositive();
                       }});
}

/// Whether the pixels fill the part they are meant for.
bool Fits(const SkinData& data, const SkinEditorVisual& visual) {
    const Vec2Int size(visual.DefaultSkinToEdit()->Size());
    // A part of 4 by 3 needs exactly 12 pixels. The cast comes first so that the product is worked
    // out in size_t.
    return data.pixels.size() == static_cast<size_t>(size.x) * size.y;
}

}  // namespace

void SkinEditorOptions::Describe(Fields<SkinEditorOptions>& fields) {
    fields.Required("loadSkinName", &SkinEditorOptions::_loadSkinName);
    fields.Optional("denySound", &SkinEditorOptions::_denySound);
    fields.Action("SaveSkin", &SkinEditorOptions::SaveSkin);
    fields.Action("ExportSkinToImage", &SkinEditorOptions::ExportSkinToImage);
    fields.Action("LoadSkin", &SkinEditorOptions::LoadSkin);
    fields.Action("GoBackToMenu", &SkinEditorOptions::GoBackToMenu);
}

void SkinEditorOptions::SaveSkin() {
    Ask("_CSKIN_SAVE", "_CSKIN_SAVE_DESC", "_SAVE", [this] { Save(); });
}

void SkinEditorOptions::Save() {
    const std::string name = Editor().GetNameFromInput();
    const SkinEditorVisual& body = Editor().BodySkinVisual();
    const SkinEditorVisual& foot = Editor().FootSkinVisual();
    // The foot is written only once the body has been. If either fails, the player gets the
    // failure message and the list of skins stays as it was.
    const bool saved = SkinExporter::ExportToInternal(*body.LoadSprite(), name + body.Suffix()) &&
                       SkinExporter::ExportToInternal(*foot.LoadSprite(), name + foot.Suffix());
    if (!saved) {
        Notify("_CSKIN_SAVE_FAILED", GetLocalizedText("_CSKIN_SAVE_FAILED_DESC"));
        return;
    }
    // A copy, so that what is painted after the save does not change the skin listed until it is saved again.
    if (CustomSkinLoader::Instance) {
        CustomSkinLoader::Instance->Add(std::make_shared<EntitySkinData>(EntitySkinData{
            Extensions::Copy(*body.LoadSprite(), true), Extensions::Copy(*foot.LoadSprite(), true), name}));
    }
    Notify("_CSKIN_SAVED", GetLocalizedText("_CSKIN_SAVED_DESC"));
}

void SkinEditorOptions::ExportSkinToImage() {
    Ask("_CSKIN_EXPORT", "_CSKIN_EXPORT_DESC", "_SAVE", [this] { Export(); });
}

void SkinEditorOptions::Export() {
    const std::string name = Editor().GetNameFromInput();
    const SkinEditorVisual& body = Editor().BodySkinVisual();
    const SkinEditorVisual& foot = Editor().FootSkinVisual();
    const bool exported = SkinExporter::ExportToImage(*body.LoadSprite(), name + body.Suffix()) &&
                          SkinExporter::ExportToImage(*foot.LoadSprite(), name + foot.Suffix());
    if (!exported) {
        Notify("_CSKIN_EXPORT_FAILED", GetLocalizedText("_CSKIN_EXPORT_FAILED_DESC"));
        return;
    }
    const std::string gallery = (Device::DataDir() / SkinExporter::GALLERY_ALBUM).string();
    Notify("_CSKIN_EXPORTED", GamePlatform::IsMobile() ? GetLocalizedText("_CSKIN_EXPORTED_DESC_MOBILE")
                                                       : GetLocalizedText("_CSKIN_EXPORTED_DESC_PC", gallery));
}

void SkinEditorOptions::LoadSkin() {
    std::string name;
    // Saved names hold upper case letters and digits only, so what is typed is brought to the same
    // form: "my skin_2" looks for MYSKIN2.
    for (const unsigned char c : _loadSkinName->GetText()) {
        if (std::isalnum(c)) name += static_cast<char>(std::toupper(c));
    }
    SkinEditorVisual& body = Editor().BodySkinVisual();
    SkinEditorVisual& foot = Editor().FootSkinVisual();
    std::optional<SkinData> bodyData, footData;
    // With no name left nothing is read, and both records stay empty and lead to the message that
    // the skin is not found.
    if (!name.empty()) {
        bodyData = SkinExporter::ImportFromInternal(name + body.Suffix());
        footData = SkinExporter::ImportFromInternal(name + foot.Suffix());
    }
    // Whether a record is there is tested before its size, as Fits needs one to look at. One part
    // that is missing or of the wrong size refuses the whole skin, and both parts on screen stay
    // as they are.
    if (!bodyData || !footData || !Fits(*bodyData, body) || !Fits(*footData, foot)) {
        Notify("_CSKIN_LOAD_NOTFOUND", GetLocalizedText("_CSKIN_LOAD_NOTFOUND_DESC", name));
        AudioManager::PlaySound(_denySound, {.withPitch = false});
        return;
    }
    Editor().LoadSkinData(body, std::move(*bodyData));
    Editor().LoadSkinData(foot, std::move(*footData));
    Editor().LoadFullSkin();
    Notify("_CSKIN_LOAD_FOUND", GetLocalizedText("_CSKIN_LOAD_FOUND_DESC", name));
}

void SkinEditorOptions::GoBackToMenu() {
    const auto leave = [] {
        Scenes::Load(LOBBY_SCENE);
        AdsManagement::ShowInterstitialAd();
    };
    // The way out is handed to the clouds to run; in a scene without them it runs at once.
    if (CloudTransitionManager::Instance) {
        CloudTransitionManager::Instance->ShowClouds(true, false, leave);
    } else {
        leave();
    }
}

void SkinEditorOptions::Notify(const std::string& headerKey, const std::string& body) {
    // The header comes as a key but the body as finished text, since some bodies have a name or a
    // folder filled in.
    MessagePopupUIBase::Instance->ShowMessage(
        {.header = GetLocalizedText(headerKey), .title = body, .positive = GetLocalizedText("_ACCEPT")});
}

void PaletteOrganizer::Describe(Fields<PaletteOrganizer>& fields) {
    fields.Required("paletteTexture", &PaletteOrganizer::_paletteTexture);
    fields.Action("OrganizeColorsOfPalette", &PaletteOrganizer::OrganizeColorsOfPalette);
}

void PaletteOrganizer::OrganizeColorsOfPalette() {
    constexpr int BANDS = 11;
    _texture = _paletteTexture->Detached()->texture;
    std::vector<Color> colors = _texture->GetPixels();
    // The place on the colour circle, from 0 up to 1: red is 0, green 1/3 and blue 2/3. Greys have
    // no hue and count as 0, among the reds. The colour (1, 0, 0.5) gives -0.5 / 6, about -0.083,
    // which wraps round to 0.917.
    const auto hue = [](const Color& c) {
        const float high = std::max({c.r, c.g, c.b});
        const float range = high - std::min({c.r, c.g, c.b});
        if (range <= 0) return 0.0f;
        float h = high == c.r ? (c.g - c.b) / range : high == c.g ? 2 + (c.b - c.r) / range : 4 + (c.r - c.g) / range;
        h /= 6;
        return h < 0 ? h + 1 : h;
    };
    std::ranges::stable_sort(colors, {}, hue);
    // 88 colours make bands of 8. With 90, the last 2 belong to no band and stay in order of hue;
    // with fewer than 11 the band is 0 and the second sort is skipped.
    const size_t band = colors.size() / BANDS;
    for (size_t i = 0; band > 0 && i < BANDS; ++i) {
        const auto begin = colors.begin() + static_cast<std::ptrdiff_t>(i * band);
        // Sorted by the plain sum of red, green and blue; colours of the same sum keep their order
        // of hue, as the sort is stable.
        std::stable_sort(begin, begin + static_cast<std::ptrdiff_t>(band),
                         [](const Color& a, const Color& b) { return a.r + a.g + a.b < b.r + b.g + b.b; });
    }
    _texture->SetPixels(colors);
    try {
        // A write that fails is only logged, and the sorted palette stays in the texture.
        _texture->Pixels().SavePng(Device::DataDir() / "palette.png");
    } catch (const std::exception& error) {
        Log::Error("The palette is not written: {}", error.what());
    }
}

}  // namespace duskar
