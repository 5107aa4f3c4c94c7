#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/app_static.h"
#include "platform/scene/component.h"

namespace duskar {

class AdNetwork;
class FakeAdsManager;
class MainThreadContext;
class InterstitialAd;
class RewardedAd;

/// The long-lived ad manager. Once the device is online it starts the ad network and keeps a unit of each kind loaded.
/// Its one service to the game is `ShowRewardedAd`.
class AdsManagement : public Component {
public:
    static inline Ref<AdsManagement> instance;
    /// An ad or the consent form covers the game.
    static inline AppStatic<bool> IsAdShowingNow{false};

    static void Describe(Fields<AdsManagement>& fields);

    void OnCreate() override;
    void Start() override;
    void OnAppPause(bool paused) override;

    /// Freezes the game under an overlay and plays an ad. `rewardCallback` runs only if the view earns it, and
    /// `endCallback` when the ad closes; either may be empty, and either may come first. Neither runs when the device
    /// is offline, when another request is under way, or when the player cancels the wait.
    static void ShowRewardedAd(std::function<void()> rewardCallback, std::function<void()> endCallback);
    /// The hook after a scene change. The game shows no interstitials.
    static void ShowInterstitialAd() {}

    /// From an accepted `ShowRewardedAd` until its ad has closed or the player has given up.
    bool IsRequestUnderWay() const { return _loadingCanvas->IsSwitchedOn(); }
    /// Forgets the request, without running either of its actions.
    void CancelRequest();

    /// The remote settings ask for the network's test units.
    static bool TestMode();
    static bool IsFromEU();
    bool IsAppOpenAdAvailable() const;
    static void SkipAppOpenAd() { IsAdShowingNow = true; }
    /// A build for a store's review would show no ads; this game has no such build.
    bool DisableAdsForReview() const { return false; }
    void PrivacyPolicy();

private:
    Routine IInitializeWhenOnline();
    void InitializeAdNetwork(const std::string& appId);
    void AdNetwork_OnInitialized();
    void OnAdNetworkInitComplete();

    void RequestAllAdNetworkAds();
    void RequestAdNetworkInterstitial();
    void RequestAdNetworkRewardBasedVideo();
    void RequestAdNetworkAppOpenAd();

    void BeginRequest(std::function<void()> reward, std::function<void()> end);
    bool DrawsCrossPromotion();
    Routine IShowWhenLoaded(std::function<void()> reward, std::function<void()> finish);
    void RewardedAd_OnClosed();

    Ref<AdNetwork> _adNetwork;
    /// Where the network's callbacks are posted: the main thread's, taken when the manager first runs.
    std::shared_ptr<MainThreadContext> _syncContext;
    Ref<Object> _loadingCanvas;
    Ref<FakeAdsManager> _fakeAdsManager;
    /// Hidden while there is no page to open.
    Ref<Object> _privacyButton;

    std::shared_ptr<InterstitialAd> _adNetworkInterstitial;
    std::shared_ptr<RewardedAd> _adNetworkRewardBasedVideo;
    std::shared_ptr<InterstitialAd> _adNetworkAppOpenAd;

    std::function<void()> _rewardVideoWatchedCallback;
    std::function<void()> _rewardVideoEndCallback;
    RoutineHandle _rewardedWait;
    /// The chance of playing a cross-promotion video in place of the network's.
    float _myAdFrequency = 0.01f;
    bool _hasCheckedInternetFake = false;
    bool _hasBeenPaused = false;
};

}  // namespace duskar
