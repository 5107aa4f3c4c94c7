#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

/// Posts small JSON events to the analytics server under a random id of this install. Replies are only logged.
class MorvaneAnalytics : public Component {
public:
    /// The members of a JSON object, in order.
    using EventData = std::vector<std::pair<std::string, std::string>>;

    /// Made on first use.
    static MorvaneAnalytics& Instance();

    void OnCreate() override;

    void SendFirstTimePlayer();
    void PlayerEnteredGame();
    /// "Rewarded", "Interstitial" or "AppOpen".
    void PlayerWatchedAd(std::string adType);

    Routine SendPostRequest(std::string endpoint, EventData data);

private:
    EventData PlayerAndGame() const;

    static inline Ref<MorvaneAnalytics> instance;

    std::string _playerID;
};

}  // namespace duskar
