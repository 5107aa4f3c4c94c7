#include "services/launch/check_version.h"

#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/device/browser.h"
#include "services/online/internet_checker.h"
#include "services/online/request_ad_info.h"
#include "services/online/server_text.h"
#include "services/service_settings.h"

namespace duskar {
namespace {

using LocalizationSystem::GetLocalizedText;

/// Time for the first probe to come back.
constexpr float DELAY_SECONDS = 1;

}  // namespace

void DoSomethingWithVersion::Start() {
    StartRoutine(RequestVersion(std::bind_front(&DoSomethingWithVersion::OnVersionResult, this)));
}

Routine DoSomethingWithVersion::RequestVersion(Callback callback) {
    co_await Seconds(DELAY_SECONDS);
    if (!InternetChecker::IsConnected()) co_return Log::Info("No internet connection");
    co_await RequestAdInfo::UntilInitialized();

    const auto currentVer = RequestAdInfo::instance->RequestValue("CurrentVer");
    if (!currentVer) co_return Log::Info("No version info");
    const auto server = ParseWholeNumber(*currentVer);
    const auto installed = ParseWholeNumber(GetBundleVersion());
    if (!server || !installed) co_return Log::Warning("A build number is not a whole number");

    VersionResult result = VersionResult::EqualToInternet;
    if (*installed < *server) result = VersionResult::LessThanInternet;
    if (*installed > *server) result = VersionResult::GreaterThanInternet;
    callback(result, *server);
}

void CheckVersion::Describe(Fields<CheckVersion>& fields) { fields.Required("bundleVer", &CheckVersion::_bundleVer); }

void CheckVersion::OnVersionResult(VersionResult result, int /*serverVersion*/) {
    if (result != VersionResult::LessThanInternet || GamePlatform::IsDesktop()) return;
    Log::Info("Version mismatch, installed version is less than the one in the server.");
    ShowPopUp();
}

void CheckVersion::ShowPopUp() {
    Varnis::MessagePopupUIBase::Instance->ShowMessage({.header = GetLocalizedText("_ATTENTION"),
                                                       .title = GetLocalizedText("_VERSION_MISMATCH"),
                                                       .positive = GetLocalizedText("_UPDATE_APP"),
                                                       .onPositive = GoToPlaystore});
}

void CheckVersion::GoToPlaystore() { Browser::Open(ServiceSettings::Current().storePage); }

}  // namespace duskar
