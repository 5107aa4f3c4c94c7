#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace duskar {

class NewButtonBase;

/// Grows its object while the button `buttonBase` is selected or pointed at.
class OnSelectUI : public Component {
public:
    static void Describe(Fields<OnSelectUI>& fields);

    void Start() override;
    void OnDisable() override;

private:
    void Grow();
    void Shrink();
    void ScaleTo(float scale);

    Ref<NewButtonBase> _buttonBase;
    Tween _tween;
};

}  // namespace duskar
