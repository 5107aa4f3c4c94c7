/*
 * Makes the framework's classes known to the registry, one `Add` call for each type. The calls
 * name the types as template arguments, so the headers that define them are included here. Helper
 * types that code builds for itself, such as `SoundPlace`, have no entry, and nested ones such as
 * `GameSound` are described beside their owner.
 */
#include "framework/components.h"

#include "framework/audio/audio_manager.h"
#include "framework/audio/load_audio_volume.h"
#include "framework/audio/player_sound_bank.h"
#include "framework/camera/camera_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/devices/controller_manager.h"
#include "framework/devices/disable_object_behaviour.h"
#include "framework/devices/display_distance.h"
#include "framework/devices/glyph_button_helper.h"
#include "framework/devices/mouse_follower.h"
#include "framework/display/included_in_platforms.h"
#include "framework/display/mobile_optimizer_manager.h"
#include "framework/display/render_camera.h"
#include "framework/display/resolution_manager.h"
#include "framework/display/steam_manager.h"
#include "framework/display/volume_sliders.h"
#include "framework/display/vsync_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/pools/enemy_generic_object.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"
#include "framework/scenes/level_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/storage/save_failure_notice.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterFramework(Registry& registry) {
    // One class a line.
    registry.Add<AudioManager>();
    // This class declares no `Describe` of its own, as it has no fields to fill.
    registry.Add<LoadAudioVolume>();
    registry.Add<PlayerSoundBank>();
    // A record rather than a component: it holds the sounds that `PlayerSoundBank` points to
    // through its `soundFont` field.
    registry.Add<ScriptableSoundFont>();
    registry.Add<CameraManager>();
    registry.Add<CmCameraShake>();
    registry.Add<ControllerManager>();
    // A `StateHook`, which is listed by an animator state and acts on that animator's object.
    registry.Add<DisableObjectBehaviour>();
    registry.Add<DisplayDistance>();
    registry.Add<GlyphButtonHelper>();
    registry.Add<MouseFollower>();
    registry.Add<IncludedInPlatforms>();
    registry.Add<MobileOptimizerManager>();
    registry.Add<RenderCamera>();
    registry.Add<ResolutionManager>();
    registry.Add<SteamManager>();
    registry.Add<VolumeSliders>();
    registry.Add<VsyncManager>();
    registry.Add<LocalizedText>();
    registry.Add<SaveFailureNotice>();
    registry.Add<EnemyGenericObject>();
    registry.Add<GenericObject>();
    registry.Add<PoolManager>();
    registry.Add<LevelManager>();
    // No header above bears this class's name; its declaration comes in through one of the others.
    registry.Add<PlayerDataEraser>();
    registry.Add<SceneLoader>();
}

}  // namespace duskar
