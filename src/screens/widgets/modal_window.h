#pragma once

#include "framework/ui_toolkit/focus/ui_element.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/scene/component.h"

namespace duskar {

namespace Varnis {
class BetterTweenerUI;
}

/// Base of the game's windows: how they all open and close. It sits on an object that stays active, and switches its
/// `layout`, which data starts inactive. templates/ui/window is the frame that goes with it.
///
///     void BookManager::Show() { Open(); ... }
///     void BookManager::ExitBook() { Close(_exitButton); }
///     void BookManager::HideUIElement() {
///         if (CloseAtOnce()) _player->StopActions(false);
///     }
///
/// Fields: `layout`, `windowBetterTweenerUI` (that on the layout unless given) and `firstSelected`. For a button that
/// acts without closing the window there is `Varnis::PressButton`.
class ModalWindow : public Component, public Varnis::IUIElement {
public:
    static void Describe(Fields<ModalWindow>& fields);

    /// On the focus stack, which it still is while its hide tween plays.
    bool IsOpen() const;
    bool IsClosing() const { return _isClosing; }

    Ref<Object> GetSelectedButtonJoystick() override { return _firstSelected; }
    /// Closes at once. A window that the back action must not close overrides this with nothing.
    void HideUIElement() override { CloseAtOnce(); }

protected:
    /// Shows the layout with its tween and its sound and joins the focus stack; `onShown` runs when the tween ends.
    /// Returns whether it joined, which an open window does not do again.
    bool Open(Varnis::Action onShown = {});
    /// Presses the button, if any, and plays the hide tween, during which the window takes no input and further calls
    /// are ignored. Then calls `onHidden`, which has to close the window; without one, `HideUIElement`.
    void Close(const Ref<Button>& pressed, Varnis::Action onHidden = {});
    /// Hides the layout, drops a running tween with its callback, and leaves the focus stack. Returns whether it was on
    /// the stack, so that what opening took is given back just once.
    bool CloseAtOnce();

    Ref<Object> _layout;
    Ref<Object> _firstSelected;

private:
    Ref<Varnis::BetterTweenerUI> WindowTweener() const;
    void SetClosing(bool closing);

    Ref<Varnis::BetterTweenerUI> _windowBetterTweenerUI;
    bool _isClosing = false;
};

}  // namespace duskar
