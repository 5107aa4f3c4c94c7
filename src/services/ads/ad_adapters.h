#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_network.h"

namespace duskar {

/// One kind of ad as the ad manager sees it: it holds the network's current unit, and brings that unit's reports to
/// the main thread, where its state changes and its actions run. It is owned through a `shared_ptr`.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    virtual ~InterstitialAd() = default;

    /// Replaces the unit.
    void LoadAd(const std::string& adID);
    /// Does nothing unless the unit is loaded and still available.
    void Show();

    bool IsLoaded() const { return _ready; }
    bool Failed() const { return _failed; }

    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdFailedToShow;
    std::function<void()> OnAdClosed;

protected:
    /// How the log names the kind at the start of a sentence, and inside one.
    struct LogNames {
        const char* opening;
        const char* inside;
    };

    InterstitialAd(Ref<AdNetwork> network, AdKind kind, LogNames names)
        : _network(std::move(network)), _kind(kind), _names(names) {}

    virtual void OnCompleted(bool /*rewarded*/) {}

private:
    void OnReport(int unit, AdReport report);
    void Fail(const std::function<void()>& action);

    Ref<AdNetwork> _network;
    AdKind _kind;
    LogNames _names;

    std::unique_ptr<AdUnit> _unit;
    /// Units are numbered, since one may still report after it has been replaced.
    int _currentUnit = 0;
    /// The unit last shown, until it has said how its view ended.
    int _viewedUnit = 0;
    bool _ready = false;
    bool _failed = false;
};

/// An ad whose view can earn a reward.
class RewardedAd : public InterstitialAd {
public:
    /// At most once a view, before or after `OnAdClosed`.
    std::function<void()> OnUserEarnedReward;

protected:
    using InterstitialAd::InterstitialAd;

    void OnCompleted(bool rewarded) override;
};

class AdNetworkInterstitialAd : public InterstitialAd {
public:
    explicit AdNetworkInterstitialAd(Ref<AdNetwork> network)
        : InterstitialAd(std::move(network), AdKind::Interstitial, {"Interstitial", "interstitial"}) {}
};

class AdNetworkRewardedAd : public RewardedAd {
public:
    explicit AdNetworkRewardedAd(Ref<AdNetwork> network)
        : RewardedAd(std::move(network), AdKind::Rewarded, {"Rewarded", "rewarded"}) {}
};

class AdNetworkAppOpenAd : public InterstitialAd {
public:
    explicit AdNetworkAppOpenAd(Ref<AdNetwork> network)
        : InterstitialAd(std::move(network), AdKind::AppOpen, {"appopen", "appopen"}) {}
};

}  // namespace duskar
