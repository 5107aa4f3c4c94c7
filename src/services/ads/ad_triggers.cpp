/*
 * Gives scenes named actions and fields through which their buttons reach AdsManagement. The
 * offers pass it a reward and an action that hides their object, both of which check their target
 * when they run. InterstitialTimer shows nothing itself and only answers whether enough real time
 * has passed.
 */
#include "services/ads/ad_triggers.h"

#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

// The reference is tested when the action runs, not when it is made, since the object may be gone
// by the time the ad closes.
std::function<void()> Hiding(Object& object) {
    return [target = Ref(&object)] {
        if (target) target->SetActive(false);
    };
}

}  // namespace

void AdPermissionWindow::Describe(Fields<AdPermissionWindow>& fields) {
    fields.Optional("rewardVideoWatchedEvent", &AdPermissionWindow::rewardVideoWatchedEvent);
    fields.Action("ShowRewardedAd", &AdPermissionWindow::ShowRewardedAd);
}

void AdPermissionWindow::ShowRewardedAd() {
    const auto reward = [self = Ref(this)] {
        if (self) self->rewardVideoWatchedEvent.Raise();
    };
    AdsManagement::ShowRewardedAd(reward, Hiding(GetObject()));
}

void RewardedMoney::Describe(Fields<RewardedMoney>& fields) {
    fields.Optional("quantity", &RewardedMoney::_quantity);
    fields.Action("ShowRewardedAd", &RewardedMoney::ShowRewardedAd);
}

void RewardedMoney::ShowRewardedAd() {
    GetObject().SetActive(true);
    const auto reward = [self = Ref(this)] {
        // The quantity is read when the reward is earned, not when the ad is asked for. The base
        // AddCurrency does nothing, so a subclass must override it to grant anything.
        if (self) self->AddCurrency(self->_quantity);
    };
    AdsManagement::ShowRewardedAd(reward, Hiding(GetObject()));
}

void AdsExample::Describe(Fields<AdsExample>& fields) {
    fields.Action("ShowInterstitialAd", &AdsExample::ShowInterstitialAd);
    fields.Action("ShowRewardedAd", &AdsExample::ShowRewardedAd);
}

void AdsExample::ShowInterstitialAd() { AdsManagement::ShowInterstitialAd(); }

void AdsExample::ShowRewardedAd() {
    AdsManagement::ShowRewardedAd([] { Log::Info("Reward"); }, [] { Log::Info("End ad"); });
}

void AdsSettings::Describe(Fields<AdsSettings>& fields) {
    fields.Optional("personalizedAdsToggle", &AdsSettings::_personalizedAdsToggle);
    fields.Optional("window", &AdsSettings::_window);
}

void ConsentWindowInstance::Describe(Fields<ConsentWindowInstance>& fields) {
    fields.Required("yesButton", &ConsentWindowInstance::_yesButton);
    fields.Required("noButton", &ConsentWindowInstance::_noButton);
    fields.Required("privacyButton", &ConsentWindowInstance::_privacyButton);
}

void AppOpenSkipper::Describe(Fields<AppOpenSkipper>& fields) {
    fields.Action("SkipAppOpen", &AppOpenSkipper::SkipAppOpen);
}

void AppOpenSkipper::SkipAppOpen() {
    // This raises IsAdShowingNow, so AdsManagement::OnAppPause does not record the departure that
    // follows, and the return lowers the flag again.
    if (AdsManagement::instance) AdsManagement::SkipAppOpenAd();
}

void InterstitialTimer::Describe(Fields<InterstitialTimer>& fields) {
    fields.Optional("secondsRange", &InterstitialTimer::_secondsRange);
}

bool InterstitialTimer::ItsTimeToShowInterstitial() {
    // The threshold is drawn anew at each call, not once a stretch. With the default 60 to 80, a
    // call at 65 seconds passes on a draw of 62 and fails on 72; below 60 it fails whatever is
    // drawn, and from 80 on it passes.
    const float threshold = Random::Range(_secondsRange.x, _secondsRange.y);
    const double elapsed = Time::RealNow() - _lastSuccessTime;
    Log::Info("Elapsed Time: {:.1f} Threshold: {:.1f}", elapsed, threshold);
    if (elapsed < threshold) return false;
    Log::Info("TIMER PASSED");
    // Only a yes moves the start of the stretch, so calls that fail do not put the next
    // interstitial off.
    _lastSuccessTime = Time::RealNow();
    return true;
}

}  // namespace duskar
