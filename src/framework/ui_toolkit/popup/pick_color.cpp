/*
 * Looks colours up in the two maps of the one live palette, and keeps that palette unique.
 */
#include "framework/ui_toolkit/popup/pick_color.h"

#include "platform/assets/fields.h"
#include "platform/core/log.h"

namespace duskar::Varnis {
namespace {

template <class Type>
Color Pick(const std::map<Type, Color>& colors, Type colorType) {
    // A gap in the palette does not stop the popup from being painted.
    if (const auto found = colors.find(colorType); found != colors.end()) return found->second;
    Log::Error("The popup's palette has no colour for {}", EnumName(colorType));
    return Color::White();
}

}  // namespace

void PickColor::Describe(Fields<PickColor>& fields) {
    fields.Required("colorElements", &PickColor::_colorElements);
    fields.Required("colorText", &PickColor::_colorText);
}

void PickColor::OnCreate() {
    // The first palette created stays in use.
    if (Instance) {
        GetObject().Destroy();
    } else {
        Instance = this;
    }
}

// Needs a live `Instance`, so the palette's `OnCreate` must run before the popup's first restart.
Color PickColor::PickColorTextByName(TextColor colorType) { return Pick(Instance->_colorText, colorType); }
Color PickColor::PickColorElementByName(UIColor colorType) { return Pick(Instance->_colorElements, colorType); }

}  // namespace duskar::Varnis
