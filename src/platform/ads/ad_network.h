#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace duskar {

enum class AdKind { Interstitial, Rewarded, AppOpen };

/// A load gives exactly one of the first two. A shown ad gives `Dismissed` when it closes, and a rewarded one also
/// gives one of the last two, before or after that.
enum class AdReport { Loaded, FailedToLoad, FailedToShow, Dismissed, Rewarded, NotRewarded };

enum class AdContentRating { G, PG, T, MA };

struct AdPolicy {
    bool isChildDirected = true;
    AdContentRating maxContentRating = AdContentRating::G;
};

/// One ad, to be loaded once and shown once.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    virtual void Load() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show() = 0;
};

/// What the game needs of an advertising network. It is called on the main thread, and calls back on any other.
class AdNetwork : public Component {
public:
    static constexpr const char* TEST_INTERSTITIAL_ID = "test-interstitial";
    static constexpr const char* TEST_REWARDED_ID = "test-rewarded";
    static constexpr const char* TEST_APP_OPEN_ID = "test-app-open";

    virtual void SetPolicy(AdPolicy policy) = 0;
    virtual void Initialize(const std::string& appId, std::function<void()> onInitialized) = 0;
    /// `onClosed` is also called when no form is needed.
    virtual void ShowConsentFormIfRequired(std::function<void()> onClosed) = 0;
    /// The reports of an ad that was shown still come after its unit has been let go.
    virtual std::unique_ptr<AdUnit> CreateUnit(AdKind kind, const std::string& unitId,
                                               std::function<void(AdReport)> listener) = 0;
};

}  // namespace duskar
