#include "screens/components.h"

#include "platform/assets/registry.h"
#include "screens/boss/boss_manager_ui.h"
#include "screens/boss/boss_presentation.h"
#include "screens/hud/badges.h"
#include "screens/hud/device_glyph.h"
#include "screens/hud/display_manager.h"
#include "screens/hud/enemy_indicator.h"
#include "screens/hud/shoot_button.h"
#include "screens/hud/vignette_controller.h"
#include "screens/hud/weapon_comparator.h"
#include "screens/lobby/iap_shop_ui.h"
#include "screens/lobby/individual_shop_ui.h"
#include "screens/lobby/shop_lobby_ui.h"
#include "screens/widgets/canvas_scale_adjuster.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "screens/widgets/glitch_text_effect.h"
#include "screens/widgets/new_button_base.h"
#include "screens/widgets/new_button_base_options.h"
#include "screens/widgets/on_select_ui.h"
#include "screens/widgets/selection_mark.h"

namespace duskar {

void RegisterScreens(Registry& registry) {
    registry.Add<NewButtonBase>();
    registry.Add<NewButtonBaseOptions>();
    registry.Add<OnSelectUI>();
    registry.Add<SelectionMark>();
    registry.Add<GlitchTextEffect>();
    registry.Add<CanvasScaleAdjuster>();
    registry.Add<CloudTransitionManager>();
    // One class a line.
    registry.Add<DisplayManager>();
    registry.Add<VignetteController>();
    registry.Add<EnemyIndicator>();
    registry.Add<BossManagerUI>();
    registry.Add<BossPresentation>();
    registry.Add<HardmodeUI>();
    registry.Add<TotemIconUI>();
    registry.Add<DeviceGlyph>();
    registry.Add<ShootButton>();
    registry.Add<ShopLobbyUI>();
    registry.Add<ItemShopUI>();
    registry.Add<IAPShopUI>();
    registry.Add<ItemCoinsShopUI>();
    registry.Add<IndividualShopUI>();
    registry.Add<SkinVisualUI>();
    registry.Add<WeaponComparator>();
}

}  // namespace duskar
