#pragma once

#include <chrono>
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
    /// The unit id of the last load; empty before the first.
    const std::string& AdID() const { return _adID; }

    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdFailedToShow;
    std::function<void()> OnAdClosed;

protected:
    /// What the log says of a load of the kind.
    struct LogTexts {
        const char* loaded;
        const char* failedToLoad;
    };

    InterstitialAd(Ref<AdNetwork> network, AdKind kind, LogTexts texts)
        : _network(std::move(network)), _kind(kind), _texts(texts) {}

    virtual void OnLoaded() {}
    virtual void OnFailedToLoad() {}
    virtual void OnDismissed() {}
    virtual void OnCompleted(bool /*rewarded*/) {}

private:
    void OnReport(int unit, AdReport report);
    void Fail(const std::function<void()>& action);

    Ref<AdNetwork> _network;
    AdKind _kind;
    LogTexts _texts;
    std::string _adID;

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
        : InterstitialAd(std::move(network), AdKind::Interstitial,
                         {"Interstitial Ad loaded!", "Failed to load interstitial ad!"}) {}
};

class AdNetworkRewardedAd : public RewardedAd {
public:
    explicit AdNetworkRewardedAd(Ref<AdNetwork> network)
        : RewardedAd(std::move(network), AdKind::Rewarded, {"Rewarded Ad loaded!", "Failed to load rewarded ad!"}) {}
};

/// The network counts a loaded app-open ad as fresh for four hours. The game shows none, so nothing reads the time.
class AdNetworkAppOpenAd : public InterstitialAd {
public:
    using Clock = std::chrono::system_clock;

    explicit AdNetworkAppOpenAd(Ref<AdNetwork> network)
        : InterstitialAd(std::move(network), AdKind::AppOpen, {"appopen Ad loaded!", "Failed to load appopen ad!"}) {}

    /// `Clock::time_point::min()` while no loaded ad is held.
    Clock::time_point ExpireTime() const { return _expireTime; }

protected:
    void OnLoaded() override { _expireTime = Clock::now() + FRESH_FOR; }
    void OnFailedToLoad() override { _expireTime = Clock::time_point::min(); }
    void OnDismissed() override { _expireTime = Clock::time_point::min(); }

private:
    static constexpr std::chrono::hours FRESH_FOR{4};

    Clock::time_point _expireTime = Clock::time_point::min();
};

}  // namespace duskar
