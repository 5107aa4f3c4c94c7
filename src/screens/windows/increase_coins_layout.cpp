/*
 * Shows what was gained of both currencies and offers, for a rewarded ad, to add that gain once
 * more. Show fills the cells and decides on the offer; both buttons lead to RewardCoins, which
 * asks for the ad, and its reward callback runs PayReward. The claimed flag in CoinsManager ties
 * these steps together: once it is set, no new offer is made and PayReward pays nothing more.
 */
#include "screens/windows/increase_coins_layout.h"

#include <fmt/format.h>

#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/widgets/new_button_base.h"
#include "services/ads/ads_management.h"

namespace duskar {

void CoinIncreaser::Describe(Fields<CoinIncreaser>& fields) {
    fields.Required("valueText", &CoinIncreaser::_valueText);
    fields.Required("button", &CoinIncreaser::_button);
    fields.Required("buttonBackground", &CoinIncreaser::_buttonBackground);
    fields.Required("buttonContent", &CoinIncreaser::_buttonContent);
}

void CoinIncreaser::SetValueText(int amount) { _valueText->SetText(fmt::format("+ {}", amount)); }

void CoinIncreaser::ActiveButton(bool active, bool show) {
    _button->GetObject().SetActive(active);
    _buttonBackground->SetEnabled(show);
    _buttonContent->SetActive(show);
}

void IncreaseCoinsLayout::Describe(Fields<IncreaseCoinsLayout>& fields) {
    fields.Required("silverCoinLayout", &IncreaseCoinsLayout::_silverCoinLayout);
    fields.Required("goldCoinLayout", &IncreaseCoinsLayout::_goldCoinLayout);
    // The one field that may be null, so Show and Hide test it; the others are used unchecked.
    fields.Optional("caption", &IncreaseCoinsLayout::_caption);
}

// Data starts the layout switched off, so this runs on the first `Show`, before it sets the buttons.
void IncreaseCoinsLayout::OnCreate() {
    _silverCoinLayout->ActiveButton(false, false);
    _goldCoinLayout->ActiveButton(false, false);
}

// Paired with OnDisable, so a layout hidden and shown again does not end up subscribed twice.
void IncreaseCoinsLayout::OnEnable() {
    _silverCoinLayout->Button()->OnClick.Subscribe(this, &IncreaseCoinsLayout::RewardCoins);
    _goldCoinLayout->Button()->OnClick.Subscribe(this, &IncreaseCoinsLayout::RewardCoins);
}

void IncreaseCoinsLayout::OnDisable() {
    _silverCoinLayout->Button()->OnClick.UnsubscribeAll(this);
    _goldCoinLayout->Button()->OnClick.UnsubscribeAll(this);
}

void IncreaseCoinsLayout::Show(bool forceShowCoins, bool showButtons) {
    GetObject().SetActive(true);
    const CoinsManager& coins = *CoinsManager::Instance;
    // No offer is made once the coins have been claimed, even if the caller asks for buttons.
    const bool offer = showButtons && !coins.HasClaimedCoins();

    const bool showSilver = coins.HasGetSilverInGame() || forceShowCoins;
    _silverCoinLayout->GetObject().SetActive(showSilver);
    if (showSilver) {
        _silverCoinLayout->SetValueText(coins.GetSilverInGame());
        _silverCoinLayout->ActiveButton(offer, offer);
    }

    const bool showGold = coins.HasGetGoldInGame() || forceShowCoins;
    _goldCoinLayout->GetObject().SetActive(showGold);
    // When silver already carries the offer, gold's button is made active but stays undrawn. When
    // the silver cell is hidden, gold carries the offer itself.
    if (showGold) {
        _goldCoinLayout->SetValueText(coins.GetGoldInGame());
        // Only one offer button is ever seen.
        if (showSilver && _silverCoinLayout->Button()->GetObject().IsSwitchedOn())
            _goldCoinLayout->ActiveButton(true, false);
        else
            _goldCoinLayout->ActiveButton(offer, offer);
    }
    // Nothing is said about coins that are not there.
    if (_caption) _caption->SetActive(showSilver || showGold);
}

void IncreaseCoinsLayout::Hide() {
    GetObject().SetActive(false);
    if (_caption) _caption->SetActive(false);
}

void IncreaseCoinsLayout::ShowEndCongratsButtons() {
    const CoinsManager& coins = *CoinsManager::Instance;
    const bool offer = (coins.HasGetSilverInGame() || coins.HasGetGoldInGame()) && !coins.HasClaimedCoins();
    // The silver button carries the offer even when only gold was gained; the summary has forced
    // both cells to show, so the button has a visible place.
    _silverCoinLayout->ActiveButton(offer, offer);
}

void IncreaseCoinsLayout::RewardCoins() {
    if (CoinsManager::Instance->HasClaimedCoins()) return;
    // The ad may finish after the layout is gone, so the callback tests its Ref before paying.
    AdsManagement::ShowRewardedAd(
        [layout = Ref<IncreaseCoinsLayout>(this)] {
            if (layout) layout->PayReward();
        },
        {});
}

void IncreaseCoinsLayout::PayReward() {
    CoinsManager& coins = *CoinsManager::Instance;
    // A second ad asked for before the first one paid must not pay again.
    if (coins.HasClaimedCoins()) return;
    coins.SetHasClaimedCoins(true);
    // Both gains are read before anything is added, so the payment cannot feed into its own
    // amount: 30 silver and 2 gold add exactly 30 and 2.
    const int silverGain = coins.GetSilverInGame();
    const int goldGain = coins.GetGoldInGame();
    coins.AddSilverCoins(silverGain, false);
    coins.AddGoldCoins(goldGain);
    coins.UpdateSilverCoinsText();
    coins.UpdateGoldCoinsText();
    // Called after both additions, so that the reward is already in place when saving.
    PlayerLoadedManager::Instance->SavePlayerData(true);

    _silverCoinLayout->SetValueText(coins.GetSilverInGame());
    _goldCoinLayout->SetValueText(coins.GetGoldInGame());
    _silverCoinLayout->ActiveButton(false, true);
    _goldCoinLayout->ActiveButton(false, true);
    AudioManager::PlaySound(ActionType::BuyItem);
}

}  // namespace duskar
