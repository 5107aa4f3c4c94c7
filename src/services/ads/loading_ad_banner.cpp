#include "services/ads/loading_ad_banner.h"

#include "framework/ui_toolkit/focus/mediator.h"
#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

using Varnis::Mediator;

constexpr int SECONDS_BEFORE_CANCEL = 10;

}  // namespace

void LoadingAdBanner::Describe(Fields<LoadingAdBanner>& fields) {
    fields.Required("loadingText", &LoadingAdBanner::_loadingText);
    fields.Required("cancelButton", &LoadingAdBanner::_cancelButton);
    fields.Optional("loadingTextString", &LoadingAdBanner::_loadingTextString);
    fields.Action("CancelAd", &LoadingAdBanner::CancelAd);
}

void LoadingAdBanner::OnEnable() {
    StartRoutine(ICount());
    if (Mediator::Instance) Mediator::Instance->AddActiveElement(this);
}

void LoadingAdBanner::OnDisable() {
    if (Mediator::Instance) Mediator::Instance->RemoveActiveElement(this);
}

Routine LoadingAdBanner::ICount() {
    for (int seconds = 0;; ++seconds) {
        _loadingText->SetText(_loadingTextString + std::to_string(seconds));
        _cancelButton->SetActive(seconds >= SECONDS_BEFORE_CANCEL);
        co_await RealSeconds(1);
    }
}

void LoadingAdBanner::CancelAd() {
    AdsManagement::instance->CancelRequest();
    if (const auto action = std::exchange(*OnAdCancelled, {})) action();
    Time::SetScale(1);
    GetObject().SetActive(false);
}

}  // namespace duskar
