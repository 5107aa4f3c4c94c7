/*
 * Declares a button whose label changes colour with focus and clicks, on top of the inherited
 * sounds and events.
 */
#pragma once

#include "platform/core/color.h"
#include "screens/widgets/new_button_base.h"

namespace duskar {

class Text;

/// A button that also recolours its label.
class NewButtonBaseOptions : public NewButtonBase {
public:
    static void Describe(Fields<NewButtonBaseOptions>& fields);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    // Every handler uses it without a null check, so data has to give it.
    Ref<Text> _buttonText;
    Color _colorNormal;
    Color _colorHighlighted;
    Color _colorPressed;
    Color _colorSelected;
};

}  // namespace duskar
