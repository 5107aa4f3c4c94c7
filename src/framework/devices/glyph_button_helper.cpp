/*
 * Turns the glyph tags of a text into sprite tags once per enabling, then shows or blanks the
 * label as the selection and the device flags demand. `Refresh` runs on enabling and whenever the
 * controller manager raises one of its two device events, and it reuses the prepared text.
 */
#include "framework/devices/glyph_button_helper.h"

#include <regex>

#include "framework/devices/controller_manager.h"
#include "framework/display/game_platform.h"
#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"

namespace duskar {
namespace {

/// The text with each glyph tag drawn as the gamepad's button for its action, whatever device was used last.
std::string AsGamepadGlyphs(const std::string& text) {
    // The capture group holds the action's name, which is looked up below. Being static, the
    // pattern is compiled only once.
    static const std::regex GLYPH_TAG(R"re(<glyph "([^"]+)">)re");
    std::string result;
    auto copied = text.cbegin();
    for (auto match = std::sregex_iterator(text.begin(), text.end(), GLYPH_TAG); match != std::sregex_iterator();
         ++match) {
        // `copied` marks the end of the last tag handled, so this adds just the plain text between
        // two tags.
        result.append(copied, (*match)[0].first);
        result += "<sprite name=" + Input::GlyphOf((*match)[1].str(), ControllerType::Gamepad) + ">";
        copied = (*match)[0].second;
    }
    // Adds what follows the last tag, or the whole text if it has none.
    return result.append(copied, text.cend());
}

}  // namespace

void GlyphButtonHelper::Describe(Fields<GlyphButtonHelper>& fields) {
    fields.Required("button", &GlyphButtonHelper::_button);
    fields.Required("glyphLabel", &GlyphButtonHelper::_glyphLabel);
    fields.Optional("glyphString", &GlyphButtonHelper::_glyphString);
}

void GlyphButtonHelper::OnEnable() {
    if (GamePlatform::IsMobile()) return GetObject().SetActive(false);
    // `Refresh` reads this string, so it has to be ready before the call below.
    _gamepadGlyphString = AsGamepadGlyphs(_glyphString);
    if (const Ref<ControllerManager>& devices = ControllerManager::Instance) {
        devices->OnMouseKeyboardChanged.Subscribe(this, &GlyphButtonHelper::Refresh);
        devices->OnControlPadChanged.Subscribe(this, &GlyphButtonHelper::Refresh);
    }
    Refresh();
}

void GlyphButtonHelper::OnDisable() {
    if (const Ref<ControllerManager>& devices = ControllerManager::Instance) {
        devices->OnMouseKeyboardChanged.UnsubscribeAll(this);
        devices->OnControlPadChanged.UnsubscribeAll(this);
    }
}

void GlyphButtonHelper::Refresh() {
    // Both device checks also give false when there is no controller manager, and then the
    // selection alone decides.
    const bool isShown =
        UI::Selected() == _button && !ControllerManager::IsUsingKeyboard() && !ControllerManager::IsUsingMouse();
    _glyphLabel->SetText(isShown ? _gamepadGlyphString : "");
}

}  // namespace duskar
