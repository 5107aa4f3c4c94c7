#pragma once

#include "platform/scene/component.h"

namespace duskar {
class Text;
}

namespace duskar::Varnis {

/// Ripples the letters of a label in a wave, on scaled time.
class LetterAnimation : public Component {
public:
    static void Describe(Fields<LetterAnimation>& fields);

    void Update() override;

private:
    Ref<Text> _label;
};

}  // namespace duskar::Varnis
