/*
 * Gives the message popup its colours by role, from two maps that are filled through the described
 * fields. The static getters can be called without holding the component: each passes a fixed key
 * to a private lookup, which reads the map of the current `Instance`. Nothing is cached, but the
 * popup copies the colours when it resets, so a changed palette shows only after the next reset.
 */
#pragma once

#include <map>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace duskar::Varnis {

/// The scene's palette for the message popup, which every restart paints it from. A surface's colour tints its sprite.
/// A colour that the palette lacks is an error in the log, and white.
class PickColor : public Component {
public:
    // Keys for the colours of texts. A new one needs an entry in the scene's palette and a getter
    // below.
    enum class TextColor {
        HeaderTitle,
        VerticalContentTitle,
        VerticalContentDescription,
        HorizontalContentTitle,
        HorizontalContentDescription,
        NegativeButtonText,
        PositiveButtonText,
        AlternativeButtonText,
        PriceText,
        DecreaseButtonText,
        IncreaseButtonText,
    };
    // Keys for the colours of surfaces, kept apart from the text keys so that the compiler rejects
    // a lookup in the wrong map.
    enum class UIColor {
        HeaderBackgroundColor,
        BackgroundColor,
        BottomColor,
        NegativeButtonColor,
        PositiveButtonColor,
        AlternativeButtonColor,
        DecreaseButtonColor,
        IncreaseButtonColor,
    };

    // Empty until a palette's `OnCreate` has run; the getters must not be called before that.
    static inline Ref<PickColor> Instance;

    static void Describe(Fields<PickColor>& fields);

    /// A second palette removes its object.
    void OnCreate() override;

    static Color HeaderTitleColor() { return PickColorTextByName(TextColor::HeaderTitle); }
    static Color VerticalContentTitleColor() { return PickColorTextByName(TextColor::VerticalContentTitle); }
    static Color VerticalContentDescriptionColor() {
        return PickColorTextByName(TextColor::VerticalContentDescription);
    }
    static Color HorizontalContentTitleColor() { return PickColorTextByName(TextColor::HorizontalContentTitle); }
    static Color HorizontalContentDescriptionColor() {
        return PickColorTextByName(TextColor::HorizontalContentDescription);
    }
    static Color NegativeButtonTextColor() { return PickColorTextByName(TextColor::NegativeButtonText); }
    static Color PositiveButtonTextColor() { return PickColorTextByName(TextColor::PositiveButtonText); }
    static Color AlternativeButtonTextColor() { return PickColorTextByName(TextColor::AlternativeButtonText); }
    // Reads the `PriceText` entry, despite the differing name.
    static Color PriceTitleColor() { return PickColorTextByName(TextColor::PriceText); }
    static Color DecreaseTextColor() { return PickColorTextByName(TextColor::DecreaseButtonText); }
    static Color IncreaseTextColor() { return PickColorTextByName(TextColor::IncreaseButtonText); }

    static Color HeaderBackgroundColor() { return PickColorElementByName(UIColor::HeaderBackgroundColor); }
    static Color BackgroundColor() { return PickColorElementByName(UIColor::BackgroundColor); }
    static Color NegativeButtonColor() { return PickColorElementByName(UIColor::NegativeButtonColor); }
    static Color PositiveButtonColor() { return PickColorElementByName(UIColor::PositiveButtonColor); }
    static Color AlternativeButtonColor() { return PickColorElementByName(UIColor::AlternativeButtonColor); }
    static Color DecreaseButtonColor() { return PickColorElementByName(UIColor::DecreaseButtonColor); }
    static Color IncreaseButtonColor() { return PickColorElementByName(UIColor::IncreaseButtonColor); }

private:
    // Private, so other classes ask for a colour by its getter and not by its key.
    static Color PickColorTextByName(TextColor colorType);
    static Color PickColorElementByName(UIColor colorType);

    // Both fields are required, yet a single key may be absent from a map: that shows only when
    // its colour is asked for.
    std::map<UIColor, Color> _colorElements;
    std::map<TextColor, Color> _colorText;
};

}  // namespace duskar::Varnis
