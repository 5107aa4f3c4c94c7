/*
 * Enlarges its object while a button has focus and shrinks it again afterwards, driven by the
 * button's own events. Selection and pointer share the same two movements.
 */
#include "screens/widgets/on_select_ui.h"

#include "platform/assets/fields.h"
#include "screens/widgets/new_button_base.h"

namespace duskar {
namespace {

constexpr float FOCUSED_SCALE = 1.2f;
constexpr float SCALE_SECONDS = 0.15f;

}  // namespace

void OnSelectUI::Describe(Fields<OnSelectUI>& fields) { fields.Required("buttonBase", &OnSelectUI::_buttonBase); }

void OnSelectUI::Start() {
    _buttonBase->OnSelectAction.Subscribe(this, &OnSelectUI::Grow);
    _buttonBase->OnEnterAction.Subscribe(this, &OnSelectUI::Grow);
    _buttonBase->OnDeselectAction.Subscribe(this, &OnSelectUI::Shrink);
    _buttonBase->OnExitAction.Subscribe(this, &OnSelectUI::Shrink);
    // A window selects its first button as it appears, before this.
    if (_buttonBase->IsSelected()) Grow();
}

void OnSelectUI::OnDisable() {
    // Resets the scale at once, so that the object does not come back enlarged or halfway through
    // a tween.
    _tween.Kill();
    GetObject().SetLocalScale(Vec3(1));
}

void OnSelectUI::Grow() { ScaleTo(FOCUSED_SCALE); }
void OnSelectUI::Shrink() { ScaleTo(1); }

void OnSelectUI::ScaleTo(float scale) {
    if (!_buttonBase->IsInteractable()) return;
    // A quick enter and exit would otherwise leave two tweens working on one scale.
    _tween.Kill();
    _tween = Tweens::Scale(GetObject(), Vec3(scale), SCALE_SECONDS).SetRealTime();
}

}  // namespace duskar
