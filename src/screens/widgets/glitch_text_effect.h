#pragma once

#include <string>

#include "platform/scene/component.h"

namespace duskar {

class Text;

/// While active, keeps a label scrambled, on real time, with as many random characters as `textInside` has.
///
///     GlitchTextEffect: {textInside: "??????????", isActive: true}     # on its own label, unless `text` is given
class GlitchTextEffect : public Component {
public:
    static void Describe(Fields<GlitchTextEffect>& fields);

    void Update() override;

    GlitchTextEffect& ToggleIsActive(bool isActive);
    void SetTextInside(std::string text) { _textInside = std::move(text); }
    void ApplyGlitchEffect();

private:
    Text& Label() const;

    Ref<Text> _text;
    float _changeInterval = 0.05f;
    std::string _textInside = "Esto es una prueba";
    bool _isActive = false;
    float _timer = 0;
};

}  // namespace duskar
