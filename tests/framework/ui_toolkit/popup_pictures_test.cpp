/*
 * Launches the game offscreen for several pairs of platform and screen size, in Spanish and in
 * English, and draws the one shared popup in its layouts. For a layout, the popup is filled and
 * shown, measured against the screen, saved as a picture and hidden again. The curtain comes last
 * in a launch and is saved twice, without being measured. Measuring and saving rely on the popup
 * that the filling step has left open and settled.
 */
#include <filesystem>

#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/render/atlas.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "support/game/interface_test.h"

namespace duskar::Varnis {
namespace {

/// Draws the popup in each of its layouts, and the curtain, in both languages on a wide and a very wide screen. Each
/// picture is written to "pictures/" in the folder that the tests run in, to be looked at.
class PopupPicturesTest : public InterfaceTest {
protected:
    static MessagePopupUIBase& Popup() { return *MessagePopupUIBase::Instance; }

    // The options go in before Launch(), which starts the game with them, while the language is
    // set on the localization system of the game just started.
    void LaunchDrawn(PlatformKind platform, Vec2Int size, Language language) {
        options.platform = platform;
        options.size = size;
        options.display = DisplayMode::Offscreen;
        drawFrames = false;  // a picture draws the screen itself
        Launch();
        LocalizationSystem::SetNewLanguage(language);
    }

    static std::string T(std::string_view key) { return LocalizationSystem::GetLocalizedText(key); }
    // Serves texts written out here instead of looked up by key. A language other than Spanish
    // gets the English text.
    static std::string Pick(std::string_view spanish, std::string_view english) {
        return std::string(LocalizationSystem::GetCurrentLang() == Language::SPANISH ? spanish : english);
    }

    // Restarts the popup, gives it the same header and buttons whatever the layout, and then the
    // body that belongs to the layout. A new ContentType needs a case here, as the switch has no
    // default and the popup would be shown without being given a body. Settle() follows Show(), so
    // that callers measure and draw a popup that has come to rest.
    void Fill(ContentType layout) {
        MessagePopupUIBase& popup = Popup().RestartPopup();
        popup.UpdateHeaderContent(T("_ATTENTION")).UpdateBottom(T("_CANCEL"), T("_ACCEPT")).HasCloseButton(true);
        const SpritePtr star = Atlas::FindSprite("icons/star");
        switch (layout) {
            case ContentType::Vertical:
                popup.UpdateVerticalContent(T("_BUFF_REVIVE"), T("_BUFF_REVIVE_DESC"), {.image = star});
                break;
            case ContentType::Horizontal:
                popup.UpdateHorizontalContent(T("_BRUNA_RAIDER"), T("_BRUNA_DESC"), {.image = star});
                break;
            case ContentType::Shop:
                popup.UpdateShopContent(T("_RANDOMWEAPON"), T("_ADRANDOMWEAPON"), 5, 3, star);
                break;
            case ContentType::Rate:
                popup.UpdateRateContent(Pick("¿Te gusta?", "Enjoying it?"),
                                        Pick("Cuéntanos qué te parece.", "Tell us what you think."));
                break;
            case ContentType::Forms:
                popup.UpdateFormsContent(
                    {Pick("Nombre", "Name"), Pick("Edad", "Age"), Pick("Clave", "Password"), Pick("Correo", "E-mail")});
                break;
            case ContentType::Newsletter:
                popup.UpdateNewsletterContent(T("_PEDESTAL"), T("_ADRANDOMWEAPON"), {.image = star});
                break;
        }
        popup.Show();
        Settle();
    }

    /// The window lies on the screen, and every shown text of its body inside it. The header's ribbon sits astride
    /// the window's top edge.
    void ExpectWithinFrame(std::string_view picture) {
        // For a 1280x720 screen this runs from (0, 0) to (1280, 720), the same space that
        // ScreenRect() is compared in.
        const Rect screen{{0, 0}, Vec2(Screen::Size())};
        const Ref<Object> frameObject = FindObject("MessagePopup/Popup/Shown/Frame");
        const Rect frame = RectTransform::Of(*frameObject).ScreenRect();
        const Rect header = RectTransform::Of(*FindObject("MessagePopup/Popup/Shown/Frame/Header/Title")).ScreenRect();
        // Two opposite corners are enough, since a Rect is upright and has its other corners
        // between them.
        for (const Rect& box : {frame, header}) {
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << picture;
        }
        // The header is a child of the frame, so its texts turn up here too and are left out by
        // their path. Disabled and empty texts draw nothing, so where their boxes lie does not
        // matter.
        for (const Ref<Text>& text : frameObject->GetComponentsInChildren<Text>()) {
            if (!text->IsEnabled() || text->GetText().empty() ||
                text->GetObject().Path().find("/Header/") != std::string::npos)
                continue;
            const Rect box = RectTransform::Of(text->GetObject()).ScreenRect();
            EXPECT_TRUE(frame.Contains(box.min) && frame.Contains(box.max)) << picture << ": " << text->GetText();
        }
    }

    // The path is relative to the working directory. Creating a folder that is already there is no
    // error, so this can run before each picture.
    static void Save(const std::string& name) {
        std::filesystem::create_directories("pictures");
        System::Get<RenderSystem>().Screenshot().SavePng("pictures/" + name + ".png");
    }
};

TEST_F(PopupPicturesTest, EveryLayoutAndTheCurtainInBothLanguagesOnWideScreens) {
    // The sizes are 16:9 and 20:9. The last two differ in platform alone, which shows what the
    // phone layout changes on an equal screen.
    const std::pair<PlatformKind, Vec2Int> screens[] = {
        {PlatformKind::Desktop, {1280, 720}}, {PlatformKind::Desktop, {1600, 720}}, {PlatformKind::Phone, {1600, 720}}};
    for (const auto& [platform, size] : screens) {
        for (const Language language : {Language::SPANISH, Language::ENGLISH}) {
            LaunchDrawn(platform, size, language);
            // Platform and size are both part of the name. Without the platform, the desktop and
            // phone pictures at 1600x720 would share one file name.
            const std::string suffix =
                fmt::format("{}_{}_{}x{}", EnumName(language), EnumName(platform), size.x, size.y);
            for (const ContentType layout : EnumValues<ContentType>()) {
                Fill(layout);
                const std::string picture = fmt::format("popup_{}_{}", EnumName(layout), suffix);
                ExpectWithinFrame(picture);
                Save(picture);
                // Hidden and settled before the next layout is filled in, and after the last one
                // so that the popup is out of the curtain's pictures.
                Popup().HideUIElement();
                Settle();
            }
            CloudTransitionManager::Instance->ShowClouds(true);
            // The first picture is taken 0.4 seconds into the movement and the second at 1.4
            // seconds.
            RunSeconds(0.4f);
            Save("curtain_closing_" + suffix);
            RunSeconds(1);
            Save("curtain_" + suffix);
        }
    }
}

}  // namespace
}  // namespace duskar::Varnis
