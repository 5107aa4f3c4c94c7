#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {
class Button;
class Image;
class Text;
class TextInput;
}  // namespace duskar

/// The groups of scene objects that the message popup is made of.
namespace duskar::Varnis {

constexpr size_t POPUP_INPUT_COUNT = 4;

struct PopupHeader {
    static void Describe(Fields<PopupHeader>& fields);

    Ref<Object> layout;
    Ref<Text> titleText;
    Ref<Image> background;
    Ref<Button> closePopupButton;
};

/// One content layout. Each text stands in a row of its own, its parent.
struct PopupContent {
    static void Describe(Fields<PopupContent>& fields);

    void SetTexts(std::string title, std::string description) const;
    void ShowRows(bool title, bool description) const;
    /// Without a sprite, the image's row is hidden.
    void SetImage(SpritePtr sprite) const;

    Ref<Object> layout;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> image;
    /// The image's row.
    Ref<Object> imageTransform;
};

struct ButtonColors {
    Color button;
    Color text;
};

struct PopupButton {
    static void Describe(Fields<PopupButton>& fields);

    void Toggle(bool shown) const;
    /// An empty text hides the button.
    void SetText(std::string label) const;
    void SetColors(ButtonColors colors) const;

    Ref<Button> button;
    Ref<Text> text;
};

struct PopupInput {
    static void Describe(Fields<PopupInput>& fields);

    Ref<Text> titleText;
    Ref<TextInput> inputField;
};

}  // namespace duskar::Varnis
