/*
 * Locks a button while its tweener shows, then unlocks it and runs the action.
 */
#include "framework/ui_toolkit/tweeners/button_press.h"

#include "platform/ui/widgets/button.h"

namespace duskar::Varnis {

void PressButton(Button& button, Action action) {
    const auto release = [pressed = Ref(&button), action = std::move(action)] {
        pressed->SetHeldDown(false);
        pressed->SetInteractable(true);
        if (action) action();
    };
    button.SetHeldDown(true);
    button.SetInteractable(false);

    const auto tweener = button.GetComponent<TweenerUIBase>();
    // OnComplete drops its callback when there is no tween, so that case releases directly.
    // Otherwise `release` replaces the callback that Show may have set.
    if (tweener && tweener->Show().IsPlaying()) {
        tweener->OnComplete(release);
    } else {
        release();
    }
}

}  // namespace duskar::Varnis
