/*
 * Makes the toolkit's classes known to the `Registry` that the caller passes in, with one `Add`
 * for each class and its header included above. A new component needs both lines here. The
 * interfaces `IUIElement` and `IInteractable` are left out, since they are abstract and no object
 * can be made of them alone.
 */
#include "framework/ui_toolkit/components.h"

#include "framework/ui_toolkit/focus/disable_interactable.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/layout/flexible_grid_layout.h"
#include "framework/ui_toolkit/layout/radial_layout.h"
#include "framework/ui_toolkit/layout/ui_shadow.h"
#include "framework/ui_toolkit/popup/message_popup_ui.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "framework/ui_toolkit/popup/pick_color.h"
#include "framework/ui_toolkit/popup/popup_listener.h"
#include "framework/ui_toolkit/state_loader.h"
#include "framework/ui_toolkit/tweeners/better_tweener_ui.h"
#include "framework/ui_toolkit/tweeners/preset_tweener_so.h"
#include "framework/ui_toolkit/tweeners/tweener_preset_manager.h"
#include "framework/ui_toolkit/tweeners/tweener_ui.h"
#include "framework/ui_toolkit/utils/letter_animation.h"
#include "platform/assets/registry.h"

namespace duskar {

// The function stands in `duskar` and the classes in `duskar::Varnis`, hence the prefix on each
// line. Its own header only declares `Registry`, so callers do not pull in the toolkit's headers.
void RegisterUiToolkit(Registry& registry) {
    registry.Add<Varnis::Mediator>();
    registry.Add<Varnis::DisableInteractable>();
    registry.Add<Varnis::StateLoader>();
    registry.Add<Varnis::PresetTweenerSO>();
    registry.Add<Varnis::TweenerPresetManager>();
    registry.Add<Varnis::BetterTweenerUI>();
    registry.Add<Varnis::TweenerUI>();
    registry.Add<Varnis::MessagePopupUIBase>();
    registry.Add<Varnis::MessagePopupUI>();
    registry.Add<Varnis::PopupListener>();
    registry.Add<Varnis::PickColor>();
    registry.Add<Varnis::FlexibleGridLayout>();
    registry.Add<Varnis::RadialLayout>();
    registry.Add<Varnis::UIShadow>();
    // One class a line.
    registry.Add<Varnis::LetterAnimation>();
}

}  // namespace duskar
