/*
 * Runs the cycle of shows and hides around the tweens that Play returns. Show and Disable go
 * through Stop first, so a new play takes the place of the old one. A hide flips the direction,
 * and `_owesSwap` tells Stop whether it has to flip it back.
 */
#include "framework/ui_toolkit/tweeners/tweener_ui_base.h"

#include <algorithm>

#include "platform/assets/fields.h"

namespace duskar::Varnis {

void TweenerUIBase::Describe(Fields<TweenerUIBase>& fields) {
    fields.Optional("showOnEnable", &TweenerUIBase::_showOnEnable);
    fields.Optional("workOnDisable", &TweenerUIBase::_workOnDisable);
    fields.Action("Show", &TweenerUIBase::Show);
    fields.Action("Disable", static_cast<TweenerUIBase& (TweenerUIBase::*)()>(&TweenerUIBase::Disable));
}

void TweenerUIBase::OnEnable() {
    if (_showOnEnable) Show();
}

void TweenerUIBase::OnDisable() {
    if (_workOnDisable) Disable();
}

TweenerUIBase& TweenerUIBase::Show() {
    Stop();
    _tweens = Play(false);
    return *this;
}

TweenerUIBase& TweenerUIBase::Disable() { return Disable(MainObject()); }

TweenerUIBase& TweenerUIBase::Disable(Object& object) {
    return Disable([this, hidden = Ref(&object)] {
        SwapDirection();
        if (hidden) hidden->SetActive(false);
    });
}

TweenerUIBase& TweenerUIBase::Disable(Action action) {
    Stop().SwapDirection();
    // Set after SwapDirection, which clears it.
    _owesSwap = true;
    _tweens = Play(true);
    return OnComplete(std::move(action));
}

TweenerUIBase& TweenerUIBase::SwapDirection() {
    _swapped = !_swapped;
    _owesSwap = false;
    return *this;
}

TweenerUIBase& TweenerUIBase::OnComplete(Action action) {
    // Without tweens the action is dropped, not called.
    if (_tweens.empty()) return *this;
    _tweens.back().OnComplete([this, action = std::move(action)] {
        // From here swapping back is up to the action. Cleared first, so that a Show inside the
        // action does not flip the direction in Stop.
        _owesSwap = false;
        if (action) action();
    });
    return *this;
}

TweenerUIBase& TweenerUIBase::Stop() {
    // For a Show in the middle of a hide, the flag went from false to true in Disable and returns
    // to false here, so the show runs forwards.
    if (_owesSwap) SwapDirection();
    for (Tween& tween : std::exchange(_tweens, {})) tween.Kill();
    return *this;
}

bool TweenerUIBase::IsPlaying() const { return std::ranges::any_of(_tweens, &Tween::IsActive); }

}  // namespace duskar::Varnis
