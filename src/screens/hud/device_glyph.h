#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

/// Gives the image on its object the picture for the device in use. It is for controls that are no single action,
/// such as moving; a text shows an action with its `<glyph>` tag.
class DeviceGlyph : public Component {
public:
    static void Describe(Fields<DeviceGlyph>& fields);

    void Update() override;

private:
    SpritePtr _keyboard;
    SpritePtr _gamepad;
};

}  // namespace duskar
