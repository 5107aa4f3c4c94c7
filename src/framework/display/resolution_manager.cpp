/*
 * Applies the window choices of an options screen, whose bindings reach it through the actions
 * named in `Describe`. A resolution is chosen by its index in `GetResolutions`, and that index is
 * also what gets saved. The methods that change the window or its button text return early on a
 * phone.
 */
#include "framework/display/resolution_manager.h"

#include "framework/audio/audio_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localized_text.h"
#include "framework/utils/lists.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/storage/settings.h"

namespace duskar {

void ResolutionManager::Describe(Fields<ResolutionManager>& fields) {
    fields.Optional("fullscreenText", &ResolutionManager::_fullscreenText);
    fields.Action("SetResolution", &ResolutionManager::SetResolution);
    fields.Action("ToggleFullscreen", &ResolutionManager::ToggleFullscreen);
    fields.Action("PlayHighlightSound", &ResolutionManager::PlayHighlightSound);
}

std::vector<Vec2Int> ResolutionManager::GetResolutions() {
    // The second list is empty, so the call serves only to drop duplicates.
    return Varnis::Utils::UtilsClass::CombineAndDistinct(Screen::Resolutions(), {});
}

void ResolutionManager::DebugResolution(int width, int height) {
    Log::Info("Resolución aplicada: {} x {}", width, height);
}

void ResolutionManager::SetResolution(int resolutionIndex) {
    // The list is built afresh at each call, so the index counts in the display's present list.
    const std::vector<Vec2Int> resolutions = GetResolutions();
    if (GamePlatform::IsMobile() || resolutionIndex < 0 || resolutionIndex >= std::ssize(resolutions)) return;
    const Vec2Int size = resolutions[resolutionIndex];
    Screen::ResizeWindow(size);
    // Only an index that passed the check above is saved, so a rejected one leaves the earlier
    // choice in place.
    SetIntSetting(RESOLUTION_VALUE, resolutionIndex);
    DebugResolution(size.x, size.y);
}

void ResolutionManager::ToggleFullscreen() {
    if (GamePlatform::IsMobile()) return;
    Screen::SetFullscreen(!Screen::IsFullscreen());
    // The text is chosen from the screen's state, so it is updated after the switch.
    UpdateFullscreenButtonText();
}

void ResolutionManager::UpdateFullscreenButtonText() {
    if (GamePlatform::IsMobile() || !_fullscreenText) return;
    _fullscreenText->ChangeKeyOnRuntime(Screen::IsFullscreen() ? "_FULLSCREEN" : "_WINDOWED");
}

int ResolutionManager::GetIntSetting(const std::string& name, int defaultValue) {
    return Settings::GetInt(name, defaultValue);
}

void ResolutionManager::SetIntSetting(const std::string& name, int value) { Settings::SetInt(name, value); }

void ResolutionManager::PlayHighlightSound() { AudioManager::PlaySound(ActionType::Highlight); }

}  // namespace duskar
