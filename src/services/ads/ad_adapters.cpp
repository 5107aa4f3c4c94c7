/*
 * Takes an ad unit through loading, showing and its reports. LoadAd numbers each unit and posts
 * what it reports to the main thread, where OnReport drops reports of units that no longer matter,
 * updates the flags, and calls the subclass hooks and the bound actions.
 */
#include "services/ads/ad_adapters.h"

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

/// Takes a copy, since an action may well bind the adapter's actions anew.
void Run(std::function<void()> action) {
    if (action) action();
}

}  // namespace

void InterstitialAd::LoadAd(const std::string& adID) {
    _ready = false;
    _failed = false;
    _adID = adID;
    // The weak pointer lets a late report find the adapter gone instead of keeping it alive. The
    // number is captured by value, so each report says which unit it came from.
    const auto listener = [adapter = weak_from_this(), unit = ++_currentUnit,
                           context = MainThread::Context()](AdReport report) {
        context->Post([adapter, unit, report] {
            if (const auto self = adapter.lock()) self->OnReport(unit, report);
        });
    };
    _unit = _network->CreateUnit(_kind, adID, listener);
    _unit->Load();
}

void InterstitialAd::Show() {
    if (!_ready || !_unit->IsAvailable()) return;
    AdsManagement::IsAdShowingNow = true;
    _viewedUnit = _currentUnit;
    _unit->Show();
}

void InterstitialAd::OnReport(int unit, AdReport report) {
    const bool endsView = report == AdReport::Rewarded || report == AdReport::NotRewarded;
    // The end of a view is matched against the unit shown, since OnAdClosed may load the next one
    // first. If unit 1 closes and unit 2 is loaded, a Rewarded from unit 1 still counts, while its
    // other late reports are dropped.
    if (unit != (endsView ? _viewedUnit : _currentUnit)) return;

    switch (report) {
        case AdReport::Loaded:
            Log::Info("{}", _texts.loaded);
            _ready = true;
            OnLoaded();
            break;
        case AdReport::FailedToLoad:
            Log::Info("{}", _texts.failedToLoad);
            OnFailedToLoad();
            Fail(OnAdFailedToLoad);
            break;
        case AdReport::FailedToShow:
            AdsManagement::IsAdShowingNow = false;
            if (_kind == AdKind::AppOpen) break;
            Log::Info("Failed to show ad!");
            Fail(OnAdFailedToShow);
            break;
        case AdReport::Dismissed:
            Log::Info("Ad closed!");
            AdsManagement::IsAdShowingNow = false;
            OnDismissed();
            Run(OnAdClosed);
            break;
        case AdReport::Rewarded:
        case AdReport::NotRewarded:
            // Numbering starts at 1, so 0 matches no unit and a second verdict on the same view is
            // ignored.
            _viewedUnit = 0;
            OnCompleted(report == AdReport::Rewarded);
            break;
    }
}

void InterstitialAd::Fail(const std::function<void()>& action) {
    // The flags are set before the action runs, so an action that calls LoadAd keeps the fresh
    // state that it sets.
    _ready = false;
    _failed = true;
    Run(action);
}

void RewardedAd::OnCompleted(bool rewarded) {
    if (!rewarded) return Log::Info("Ad did NOT reward player!");
    Log::Info("Ad rewarded player!");
    Run(OnUserEarnedReward);
}

}  // namespace duskar
