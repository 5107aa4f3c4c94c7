#pragma once

#include "platform/scene/component.h"

// Small components by which a scene can reach the ad manager from a button, without code.

namespace duskar {

/// A window that offers an ad. Its scene binds the reward.
class AdPermissionWindow : public Component {
public:
    static void Describe(Fields<AdPermissionWindow>& fields);

    void ShowRewardedAd();

    Event<> rewardVideoWatchedEvent;
};

/// Base of the offers of an amount of some currency. Its object is shown while the ad plays.
class RewardedMoney : public Component {
public:
    static void Describe(Fields<RewardedMoney>& fields);

    void ShowRewardedAd();

protected:
    virtual void AddCurrency(int /*quantity*/) {}

private:
    int _quantity = 0;
};

/// The game has no tickets to add.
class RewardedTicket : public RewardedMoney {};

/// Buttons for trying the ad manager out.
class AdsExample : public Component {
public:
    static void Describe(Fields<AdsExample>& fields);

    void ShowInterstitialAd();
    void ShowRewardedAd();
};

/// The settings window of personalised ads: its toggle and the window. The choice itself is the network's, which asks
/// through its consent form and keeps the answer.
class AdsSettings : public Component {
public:
    static void Describe(Fields<AdsSettings>& fields);

private:
    Ref<Object> _personalizedAdsToggle;
    Ref<Object> _window;
};

/// The consent window, with its yes, no and privacy buttons, which the network's form binds.
class ConsentWindowInstance : public Component {
public:
    static inline Ref<ConsentWindowInstance> instance;

    static void Describe(Fields<ConsentWindowInstance>& fields);

    void OnCreate() override { instance = this; }

private:
    Ref<Object> _yesButton;
    Ref<Object> _noButton;
    Ref<Object> _privacyButton;
};

/// The game asks for no location: the network's region comes from the device's settings.
class RequestLocationPermissions : public Component {
public:
    static void Describe(Fields<RequestLocationPermissions>&) {}
};

/// For a button that leaves the game on purpose: the return does not count as opening the app.
class AppOpenSkipper : public Component {
public:
    static void Describe(Fields<AppOpenSkipper>& fields);

    void SkipAppOpen();
};

/// Spaces interstitials out by a random stretch of real time.
class InterstitialTimer : public Component {
public:
    static void Describe(Fields<InterstitialTimer>& fields);

    /// A yes starts the next stretch.
    bool ItsTimeToShowInterstitial();

private:
    Vec2 _secondsRange{60, 80};
    double _lastSuccessTime = 0;
};

}  // namespace duskar
