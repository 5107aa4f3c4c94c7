/*
 * Starts the ad network once the device is online, keeps its units loaded and serves one rewarded
 * request at a time. A request switches on the loading overlay, which also marks it as under way,
 * and stops game time; it then plays a cross-promotion video or waits for the network's unit. The
 * request's finish action undoes both when the ad closes. Callbacks from the network are posted to
 * the main thread, and the adapters do the same for their reports.
 */
#include "services/ads/ads_management.h"

#include <algorithm>
#include <cctype>

#include "framework/long_lived.h"
#include "platform/assets/fields.h"
#include "platform/core/guarded.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/random.h"
#include "platform/device/browser.h"
#include "platform/device/device.h"
#include "services/ads/ad_adapters.h"
#include "services/cross_promotion/fake_ads_manager.h"
#include "services/launch/fake_loading_screen.h"
#include "services/online/internet_checker.h"
#include "services/online/morvane_analytics.h"
#include "services/online/request_ad_info.h"
#include "services/online/server_text.h"
#include "services/service_settings.h"

namespace duskar {
namespace {

// The list reaches beyond the EU's members, with CH, NO, IS and LI for example, so the consent
// form is asked for there too.
constexpr std::string_view EU_REGIONS[] = {"BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU",
                                           "SI", "DK", "HR", "MT", "SK", "DE", "IT", "NL", "FI", "EE", "CY",
                                           "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI"};

/// A callback for the network, which may call it on any thread.
std::function<void()> OnMainThread(const std::shared_ptr<MainThreadContext>& context, void (*action)()) {
    // The action is a plain function pointer, so it can capture nothing and has to reach the
    // manager through its static members.
    return [action, context] { context->Post(action); };
}

std::string UnitId(const char* testId, const std::string& configuredId) {
    if (!AdsManagement::TestMode()) return configuredId;
    Log::Info("Requesting the test unit {}", testId);
    return testId;
}

void RunOnce(std::function<void()>& action) {
    // The action is emptied before it is called, so it runs at most once, and a new one that it
    // stores while running is not wiped.
    if (const auto taken = std::exchange(action, {})) taken();
}

}  // namespace

void AdsManagement::Describe(Fields<AdsManagement>& fields) {
    fields.Required("adNetwork", &AdsManagement::_adNetwork);
    fields.Required("loadingCanvas", &AdsManagement::_loadingCanvas);
    fields.Required("fakeAdsManager", &AdsManagement::_fakeAdsManager);
    fields.Required("privacyButton", &AdsManagement::_privacyButton);
    fields.Action("PrivacyPolicy", &AdsManagement::PrivacyPolicy);
}

// Starting up

void AdsManagement::OnCreate() { KeepFirstInstance(instance, this); }

void AdsManagement::Start() {
    _syncContext = MainThread::Context();
    _privacyButton->SetActive(!ServiceSettings::Current().privacyPage.empty());
    // The policy is set before the routine starts, and so before the network can be initialized.
    _adNetwork->SetPolicy({.isChildDirected = false, .maxContentRating = AdContentRating::T});
    StartRoutine(IInitializeWhenOnline());
}

Routine AdsManagement::IInitializeWhenOnline() {
    Log::Info("Waiting for internet connection");
    co_await Until(InternetChecker::IsConnected);
    InitializeAdNetwork(ServiceSettings::Current().adNetworkAppId);
}

void AdsManagement::InitializeAdNetwork(const std::string& appId) {
    // The callback loads the three adapters made below, so it must not run before they exist.
    _adNetwork->Initialize(appId, OnMainThread(_syncContext, [] { instance->AdNetwork_OnInitialized(); }));
    _adNetworkInterstitial = std::make_shared<AdNetworkInterstitialAd>(_adNetwork);
    _adNetworkRewardBasedVideo = std::make_shared<AdNetworkRewardedAd>(_adNetwork);
    _adNetworkAppOpenAd = std::make_shared<AdNetworkAppOpenAd>(_adNetwork);
}

void AdsManagement::AdNetwork_OnInitialized() {
    if (IsFromEU()) {
        // The form counts as an ad, so that leaving the app while it is up is not recorded by
        // OnAppPause.
        IsAdShowingNow = true;
        _adNetwork->ShowConsentFormIfRequired(OnMainThread(_syncContext, [] { IsAdShowingNow = false; }));
    }
    OnAdNetworkInitComplete();
}

void AdsManagement::OnAdNetworkInitComplete() {
    Log::Info("Ad network initialization complete");
    RequestAllAdNetworkAds();
}

// The units

void AdsManagement::RequestAllAdNetworkAds() {
    RequestAdNetworkInterstitial();
    RequestAdNetworkRewardBasedVideo();
    RequestAdNetworkAppOpenAd();
}

void AdsManagement::RequestAdNetworkInterstitial() {
    // After a view this binds the action again from within the action itself. That works because
    // the adapter runs a copy, which outlives the replacement.
    _adNetworkInterstitial->OnAdClosed = [this] {
        RequestAdNetworkInterstitial();
        MorvaneAnalytics::Instance().PlayerWatchedAd("Interstitial");
    };
    _adNetworkInterstitial->LoadAd(
        UnitId(AdNetwork::TEST_INTERSTITIAL_ID, ServiceSettings::Current().adNetworkInterstitialId));
}

void AdsManagement::RequestAdNetworkRewardBasedVideo() {
    // The action looks the callback up when the reward comes, not when the unit is loaded, since a
    // unit is loaded before anyone has asked for it.
    _adNetworkRewardBasedVideo->OnUserEarnedReward = [this] { RunOnce(_rewardVideoWatchedCallback); };
    _adNetworkRewardBasedVideo->OnAdClosed = [this] { RewardedAd_OnClosed(); };
    _adNetworkRewardBasedVideo->LoadAd(
        UnitId(AdNetwork::TEST_REWARDED_ID, ServiceSettings::Current().adNetworkRewardedId));
}

void AdsManagement::RequestAdNetworkAppOpenAd() {
    _adNetworkAppOpenAd->OnAdClosed = [this] {
        RequestAdNetworkAppOpenAd();
        MorvaneAnalytics::Instance().PlayerWatchedAd("AppOpen");
    };
    _adNetworkAppOpenAd->LoadAd(UnitId(AdNetwork::TEST_APP_OPEN_ID, ServiceSettings::Current().adNetworkAppOpenId));
}

bool AdsManagement::IsAppOpenAdAvailable() const {
    return _adNetworkAppOpenAd && !_adNetworkAppOpenAd->Failed() && _adNetworkAppOpenAd->IsLoaded();
}

// A rewarded request

void AdsManagement::ShowRewardedAd(std::function<void()> rewardCallback, std::function<void()> endCallback) {
    if (!instance || !InternetChecker::IsConnected() || instance->IsRequestUnderWay()) return;
    instance->BeginRequest(std::move(rewardCallback), std::move(endCallback));
}

void AdsManagement::BeginRequest(std::function<void()> reward, std::function<void()> end) {
    _loadingCanvas->SetActive(true);
    // The time scale is captured before it is set to 0, so a game that was already frozen goes
    // back to frozen, not to 1. The caller's action runs while the overlay is still on, so a new
    // ShowRewardedAd from within it is refused.
    const auto finish = [this, end = std::move(end), timeScale = Time::Scale()] {
        // The game must thaw whatever the caller does.
        if (end) Guarded(this, end);
        _loadingCanvas->SetActive(false);
        Time::SetScale(timeScale);
    };
    Time::SetScale(0);

    // The draw comes first, so the remote frequency is read on the first request even if no
    // cross-promotion video is at hand.
    if (DrawsCrossPromotion() && _fakeAdsManager->AreFakeAdsAvailable()) {
        _fakeAdsManager->PlayRewardedAd(finish, std::move(reward));
    } else {
        // The handle is kept so that CancelRequest can stop the wait.
        _rewardedWait = StartRoutine(IShowWhenLoaded(std::move(reward), finish));
    }
}

bool AdsManagement::DrawsCrossPromotion() {
    // The remote value is a whole percentage and is read only once. "25" gives 0.25, about one
    // request in four; a missing or unreadable value keeps the default of 0.01.
    if (!std::exchange(_hasCheckedInternetFake, true)) {
        const auto percent = ParseWholeNumber(RequestAdInfo::instance->RequestValue("FakeAdFrequency").value_or(""));
        if (percent) _myAdFrequency = static_cast<float>(*percent) / 100;
    }
    return Random::Value() < _myAdFrequency;
}

// The adapter is null until the network has been initialized, so a request made early waits for it
// frame by frame.
Routine AdsManagement::IShowWhenLoaded(std::function<void()> reward, std::function<void()> finish) {
    while (!_adNetworkRewardBasedVideo) co_await NextFrame();

    if (_adNetworkRewardBasedVideo->Failed()) {
        Log::Info("The network's rewarded video failed, trying the cross-promotion fallback");
        if (_fakeAdsManager->AreFakeAdsAvailable()) {
            _fakeAdsManager->PlayRewardedAd(finish, reward);
        } else {
            RequestAdNetworkRewardBasedVideo();  // for the next request; the overlay's button ends this one
        }
        co_return;
    }

    while (!_adNetworkRewardBasedVideo->IsLoaded()) co_await NextFrame();
    Log::Info("The rewarded video is loaded");
    // The callbacks are stored only now that the ad is about to play. Until then they live in the
    // routine, and stopping it is enough to drop them.
    _rewardVideoWatchedCallback = reward;
    _rewardVideoEndCallback = finish;
    _adNetworkRewardBasedVideo->Show();
}

// The reward callback is left in place here, because the network may report the reward after the
// close. Loading the next unit first does not lose it, since the adapter still matches the unit
// viewed.
void AdsManagement::RewardedAd_OnClosed() {
    RequestAdNetworkRewardBasedVideo();
    RunOnce(_rewardVideoEndCallback);
    MorvaneAnalytics::Instance().PlayerWatchedAd("Rewarded");
}

void AdsManagement::CancelRequest() {
    // The finish action is dropped without running, so this method neither hides the overlay nor
    // restores the time scale.
    _rewardedWait.Stop();
    _rewardVideoWatchedCallback = {};
    _rewardVideoEndCallback = {};
}

// The device

void AdsManagement::OnAppPause(bool paused) {
    if (!FakeLoadingScreen::hasPassedLoadingScreen) return;
    if (!paused) {
        // Any return lowers the flag, including one raised by SkipAppOpenAd. After such a skip the
        // pause was not recorded, so the next line returns and no app-open ad is loaded.
        IsAdShowingNow = false;
        if (!std::exchange(_hasBeenPaused, false)) return;
        Log::Info("App foregrounded, loading app open ad.");
        // It is loaded for nothing, since the game shows no app-open ads, but that is what the network expects.
        if (_adNetworkAppOpenAd) RequestAdNetworkAppOpenAd();
    } else if (!IsAdShowingNow) {
        Log::Info("App backgrounded!");
        _hasBeenPaused = true;
    }
}

// An absent value does not equal "1", so the configured units are used unless the settings ask for
// the test ones.
bool AdsManagement::TestMode() { return RequestAdInfo::instance->RequestValue("TestAds-Android") == "1"; }

bool AdsManagement::IsFromEU() {
    std::string region = Device::Region();
    // The list is in capitals, so "de" is turned into "DE" before the search. Taking unsigned char
    // matters because toupper is undefined for negative values.
    std::ranges::transform(region, region.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::ranges::find(EU_REGIONS, region) != std::end(EU_REGIONS);
}

void AdsManagement::PrivacyPolicy() { Browser::Open(ServiceSettings::Current().privacyPage); }

}  // namespace duskar
