#pragma once

#include <functional>

#include "platform/core/app_static.h"
#include "platform/scene/component.h"

namespace duskar {

/// The long-lived ad manager. Its one service to the game is `ShowRewardedAd`.
class AdsManagement : public Component {
public:
    static inline Ref<AdsManagement> instance;
    /// An ad or the consent form covers the game.
    static inline AppStatic<bool> IsAdShowingNow{false};

    /// Freezes the game under an overlay and plays an ad. `rewardCallback` runs only if the view earns it, and
    /// `endCallback` when the ad closes; either may be empty, and either may come first. Neither runs when the device
    /// is offline, when another request is under way, or when the player cancels the wait.
    static void ShowRewardedAd(std::function<void()> rewardCallback, std::function<void()> endCallback);
    /// The hook after a scene change. The game shows no interstitials.
    static void ShowInterstitialAd() {}
};

}  // namespace duskar
