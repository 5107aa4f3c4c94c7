#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace duskar {

class Button;
class Image;

/// A clock that runs down on real time and then turns into a button.
class SkipButton : public Component {
public:
    static void Describe(Fields<SkipButton>& fields);

    /// The click runs `callback` and hides the clock.
    void SetSkipButton(int time, std::function<void()> callback);

private:
    Routine IRunDown(float time);

    Ref<Image> _bg;
    Ref<Image> _clock;
    Ref<Button> _skipButton;
};

}  // namespace duskar
