/*
 * Enters the screens' component and record classes in the registry that the caller passes in, one
 * call for each class. The function keeps no state and makes no objects; it only names the types.
 * A new class needs its header among the includes and a line of its own here.
 */
#include "screens/components.h"

#include "platform/assets/registry.h"
#include "screens/achievements/achievement_visual.h"
#include "screens/boss/boss_manager_ui.h"
#include "screens/boss/boss_presentation.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/cutscenes/cutscene_so.h"
#include "screens/cutscenes/in_game_cutscene_manager.h"
#include "screens/cutscenes/intro_cutscene_handler.h"
#include "screens/developer/testing.h"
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
#include "screens/menus/menu_manager.h"
#include "screens/menus/options_manager_ui.h"
#include "screens/menus/parallax_effect.h"
#include "screens/skin_editor/color_picker.h"
#include "screens/skin_editor/skin_editor_manager.h"
#include "screens/skin_editor/skin_editor_options.h"
#include "screens/skin_editor/skin_editor_visual.h"
#include "screens/skin_editor/skin_editor_zoom.h"
#include "screens/skin_editor/undo_redo.h"
#include "screens/widgets/canvas_scale_adjuster.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "screens/widgets/glitch_text_effect.h"
#include "screens/widgets/glyph_text_applyer.h"
#include "screens/widgets/new_button_base.h"
#include "screens/widgets/new_button_base_options.h"
#include "screens/widgets/on_select_ui.h"
#include "screens/widgets/selection_mark.h"
#include "screens/windows/congratulations_layout_manager.h"
#include "screens/windows/increase_coins_layout.h"
#include "screens/windows/pause_manager.h"
#include "screens/windows/revive_manager.h"

namespace duskar {

void RegisterScreens(Registry& registry) {
    registry.Add<NewButtonBase>();
    registry.Add<NewButtonBaseOptions>();
    registry.Add<OnSelectUI>();
    registry.Add<SelectionMark>();
    registry.Add<GlitchTextEffect>();
    registry.Add<CanvasScaleAdjuster>();
    registry.Add<GlyphTextApplyer>();
    registry.Add<CloudTransitionManager>();
    // One class a line.
    registry.Add<DisplayManager>();
    registry.Add<VignetteController>();
    registry.Add<EnemyIndicator>();
    // These two need each other at run time: the manager fills the card through
    // BossPresentation::Instance, and the card ends the introduction through
    // BossManagerUI::Instance.
    registry.Add<BossManagerUI>();
    registry.Add<BossPresentation>();
    registry.Add<HardmodeUI>();
    registry.Add<TotemIconUI>();
    registry.Add<DeviceGlyph>();
    registry.Add<ShootButton>();
    registry.Add<MenuManager>();
    registry.Add<OptionsManagerUI>();
    registry.Add<ParallaxEffect>();
    // A record, not a component: it holds the slides, the song and the speeds that CutsceneManager
    // plays. Its CusceneStep entries have no line here, being plain structs held by value in the
    // record's list.
    registry.Add<CutsceneSO>();
    registry.Add<CutsceneManager>();
    // Picks a cutscene record for a phase or for the end of the game and leaves the playing to
    // CutsceneManager, so a scene that uses it needs both.
    registry.Add<InGameCutsceneManager>();
    registry.Add<IntroCutsceneHandler>();
    registry.Add<SkinEditorManager>();
    registry.Add<SkinEditorVisual>();
    // No header above bears this name, so the class reaches this file through one that does not
    // match it. The same goes for PaletteOrganizer, ItemShopUI and CoinIncreaser.
    registry.Add<SpriteEditorCollider>();
    registry.Add<UndoRedo>();
    registry.Add<ColorPicker>();
    registry.Add<SkinEditorZoom>();
    registry.Add<SkinEditorOptions>();
    registry.Add<PaletteOrganizer>();
    registry.Add<ShopLobbyUI>();
    registry.Add<ItemShopUI>();
    registry.Add<IAPShopUI>();
    registry.Add<ItemCoinsShopUI>();
    registry.Add<IndividualShopUI>();
    registry.Add<SkinVisualUI>();
    registry.Add<WeaponComparator>();
    registry.Add<PauseManager>();
    registry.Add<ReviveManager>();
    registry.Add<CoinIncreaser>();
    registry.Add<IncreaseCoinsLayout>();
    registry.Add<ItemExchangeGroup>();
    registry.Add<CongratulationsLayoutManager>();
    // The row, the tab and the screen that lists them share one header but are three separate
    // components, so each needs its own line.
    registry.Add<AchievementSingleUI>();
    registry.Add<AchievementTab>();
    registry.Add<AchievementVisual>();
    registry.Add<Testing>();
}

}  // namespace duskar
