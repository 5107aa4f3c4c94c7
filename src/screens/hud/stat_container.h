#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Image;
class Text;

/// A bar that shows a value out of a maximum, as a fill and in figures.
struct StatContainer {
    Ref<Image> fillBar;
    Ref<Text> valueText;

    static void Describe(Fields<StatContainer>& fields);
    void Show(int value, int maximum) const;
};

}  // namespace duskar
