#include "services/launch/fake_loading_screen.h"

#include "platform/assets/fields.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets/slider.h"
#include "progression/saturating.h"

namespace duskar {
namespace {

constexpr const char* OPEN_COUNT_KEY = "OpenCount";
constexpr float LOADING_SECONDS = 1;

}  // namespace

void FakeLoadingScreen::Describe(Fields<FakeLoadingScreen>& fields) {
    fields.Required("loadingScreen", &FakeLoadingScreen::_loadingScreen);
    fields.Optional("activeAfterLoadingScreen", &FakeLoadingScreen::_activeAfterLoadingScreen);
    fields.Required("slider", &FakeLoadingScreen::_slider);
}

void FakeLoadingScreen::Start() {
    _slider->SetValue(0);
    if (!std::exchange(*isFirstOpen, false)) return CloseLoadingScreen();
    AddOpenCount();
    OpenLoadingScreen();
}

void FakeLoadingScreen::OpenLoadingScreen() {
    ShowScreen(true);
    StartRoutine(FastLoad(LOADING_SECONDS));
}

void FakeLoadingScreen::CloseLoadingScreen() {
    hasPassedLoadingScreen = true;
    ShowScreen(false);
}

void FakeLoadingScreen::ShowScreen(bool show) {
    _loadingScreen->SetActive(show);
    for (const Ref<Object>& content : _activeAfterLoadingScreen) content->SetActive(!show);
}

Routine FakeLoadingScreen::FastLoad(float secs) {
    co_await NextFrame();
    const float start = _slider->Value();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / secs;
        _slider->SetValue(start + std::min(t, 1.0f) * (1 - start));
        co_await NextFrame();
    }
    CloseLoadingScreen();
}

// The count comes from a file that the player can edit.
void FakeLoadingScreen::AddOpenCount() { Settings::SetInt(OPEN_COUNT_KEY, SaturatingAdd(GetOpenCount(), 1)); }

int FakeLoadingScreen::GetOpenCount() { return Settings::GetInt(OPEN_COUNT_KEY); }

}  // namespace duskar
