/*
 * Sets the target frame rate when created and again after each scene load while enabled. A later
 * copy destroys itself before it can replace `Instance`, and the subscription ends with
 * `OnDisable`.
 */
#include "framework/display/vsync_manager.h"

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace duskar {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

}  // namespace

void VsyncManager::OnCreate() {
    if (Instance) return GetObject().Destroy();
    Instance = this;
    ApplyFrameRate();
}

void VsyncManager::OnEnable() { Scenes::OnLoaded().Subscribe(this, &VsyncManager::ApplyFrameRate); }
void VsyncManager::OnDisable() { Scenes::OnLoaded().Unsubscribe(this, &VsyncManager::ApplyFrameRate); }

void VsyncManager::ApplyFrameRate() { Screen::SetTargetFrameRate(TARGET_FRAME_RATE); }

}  // namespace duskar
