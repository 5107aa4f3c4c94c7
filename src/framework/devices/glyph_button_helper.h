#pragma once

#include <string>

#include "platform/scene/component.h"

namespace duskar {

class Text;

/// Shows which gamepad button presses a UI button, while that one is selected and neither the keyboard nor the mouse
/// is in use: on the gamepad, or before any device has been touched. On a phone it switches its object off.
class GlyphButtonHelper : public Component {
public:
    static void Describe(Fields<GlyphButtonHelper>& fields);

    void OnEnable() override;
    void Update() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh();

    Ref<Object> _button;
    Ref<Text> _glyphLabel;
    std::string _glyphString = "<glyph \"Interact\">";
    /// The same with the gamepad's pictures, which it shows before the player has touched any device too.
    std::string _gamepadGlyphString;
};

}  // namespace duskar
