/*
 * Checks on every frame which device is in use and swaps the image's sprite between the keyboard
 * and gamepad pictures.
 */
#include "screens/hud/device_glyph.h"

#include "framework/devices/controller_manager.h"
#include "platform/assets/fields.h"
#include "platform/ui/image.h"

namespace duskar {

void DeviceGlyph::Describe(Fields<DeviceGlyph>& fields) {
    fields.Required("keyboard", &DeviceGlyph::_keyboard);
    fields.Required("gamepad", &DeviceGlyph::_gamepad);
}

void DeviceGlyph::Update() {
    const SpritePtr& wanted = ControllerManager::IsUsingJoystick() ? _gamepad : _keyboard;
    const auto image = GetComponent<Image>();
    // The comparison keeps the image from being assigned the same sprite every frame.
    if (image->GetSprite() != wanted) image->SetSprite(wanted);
}

}  // namespace duskar
