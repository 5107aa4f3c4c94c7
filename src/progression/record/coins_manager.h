#pragma once

#include "platform/scene/component.h"
#include "progression/record/coin_type.h"

namespace duskar {

class Button;
class Text;

/// Holds and shows the three balances during a lobby or dungeon scene. Silver and gold reach the player's record only
/// when a save commits them; premium coins reach it at once.
///
/// A negative amount is a payment. Gains of silver and gold are multiplied, payments never.
class CoinsManager : public Component {
public:
    static inline Ref<CoinsManager> Instance;

    static void Describe(Fields<CoinsManager>& fields);
    void OnCreate() override;
    void Start() override;

    /// With `addRealInGameCoins` the gain counts as collected, towards an achievement.
    void AddSilverCoins(int extraCoins, bool addRealInGameCoins);
    void AddGoldCoins(int extraCoins);
    void AddPremiumCoins(int extraCoins);

    int GetSilverCoins() const { return _silverCoins; }
    int GetGoldCoins() const { return _goldCoins; }
    int GetPremiumCoins() const { return _premiumCoins; }
    bool HasSilverCoins(int amount) const { return _silverCoins >= amount; }
    bool HasGoldCoins(int amount) const { return _goldCoins >= amount; }
    bool HasPremiumCoins(int amount) const { return _premiumCoins >= amount; }

    /// The change since the scene started, which in the dungeon is the run's gain.
    int GetSilverInGame() const { return _silverCoins - _initialSilverCoins; }
    int GetGoldInGame() const { return _goldCoins - _initialGoldCoins; }
    bool HasGetSilverInGame() const { return GetSilverInGame() > 0; }
    bool HasGetGoldInGame() const { return GetGoldInGame() > 0; }

    /// The run's gain has been doubled already.
    bool HasClaimedCoins() const { return _hasClaimedCoins; }
    void SetHasClaimedCoins(bool claimed) { _hasClaimedCoins = claimed; }

    /// Multiplies the factor of silver and gold gains by `multiplier`, or divides it.
    void IncreaseMultiplier(float multiplier, bool increase);
    /// Writes silver and gold into the player's record.
    void SetCurrentSilverGoldCoins() const;

    void UpdateSilverCoinsText() const;
    void UpdateGoldCoinsText() const;
    void UpdatePremiumCoinsText() const;

    /// The premium button shows while a shop keeper of the lobby is highlighted.
    void OnHighlighted();
    void OnStopHighlighted();
    /// The premium button's click: opens the coins shop.
    void IAPShop();

private:
    void AddRealInGameSilverCoins(int gain);

    Ref<Text> _silverCoinsText;
    Ref<Text> _goldCoinsText;
    Ref<Text> _premiumCoinsText;
    Ref<Button> _premiumButton;

    int _silverCoins = 0;
    int _goldCoins = 0;
    int _premiumCoins = 0;
    int _initialSilverCoins = 0;
    int _initialGoldCoins = 0;
    int _realInGameSilverCoins = 0;
    float _silverCoinMultiplier = 1;
    float _goldCoinMultiplier = 1;
    bool _hasClaimedCoins = false;
};

}  // namespace duskar
