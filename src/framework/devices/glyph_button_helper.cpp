#include "framework/devices/glyph_button_helper.h"

#include "framework/devices/controller_manager.h"
#include "framework/display/game_platform.h"
#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"

namespace duskar {

void GlyphButtonHelper::Describe(Fields<GlyphButtonHelper>& fields) {
    fields.Required("button", &GlyphButtonHelper::_button);
    fields.Required("glyphLabel", &GlyphButtonHelper::_glyphLabel);
    fields.Optional("glyphString", &GlyphButtonHelper::_glyphString);
}

void GlyphButtonHelper::OnEnable() {
    if (GamePlatform::IsMobile()) return GetObject().SetActive(false);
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
    const bool isShown =
        UI::Selected() == _button && !ControllerManager::IsUsingKeyboard() && !ControllerManager::IsUsingMouse();
    _glyphLabel->SetText(isShown ? _glyphString : "");
}

}  // namespace duskar
