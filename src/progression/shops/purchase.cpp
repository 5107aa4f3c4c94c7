/*
 * Moves coins for the shops through the scene's CoinsManager, choosing the balance by currency.
 * Pay and Give both change the balance first and then save and play the sound, so the saved record
 * includes the change. Take stops before the save, and its caller has to save once the goods are
 * given. Nothing here tests the balance while taking, so CoinValidation has to come before Pay or
 * Take.
 */
#include "progression/shops/purchase.h"

#include <memory>

#include "framework/audio/audio_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "platform/ui/text/text_format.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"

namespace duskar::Purchase {

using LocalizationSystem::GetLocalizedText;

int Balance(CoinType coinType) {
    const CoinsManager& coins = *CoinsManager::Instance;
    switch (coinType) {
        case CoinType::Gold: return coins.GetGoldCoins();
        // Any value other than gold and premium counts as silver, here and in the two switches
        // like it.
        case CoinType::Premium: return coins.GetPremiumCoins();
        default: return coins.GetSilverCoins();
    }
}

bool CanPay(CoinType coinType, int price) {
    const CoinsManager& coins = *CoinsManager::Instance;
    switch (coinType) {
        case CoinType::Gold: return coins.HasGoldCoins(price);
        case CoinType::Premium: return coins.HasPremiumCoins(price);
        default: return coins.HasSilverCoins(price);
    }
}

std::string Amount(CoinType coinType, int amount) {
    return FormatText(" <sprite={0}> {1}", static_cast<int>(coinType), amount);
}

bool CoinValidation(CoinType coinType, int price, Varnis::Action goToCoinsShop) {
    if (CanPay(coinType, price)) return true;
    // The run flow says "only mobile" on every platform, so the phone is asked directly.
    const bool onlyMobile = GamePlatform::IsMobile();
    // Above zero when the balance is below the price: a price of 50 against a balance of 30
    // reports 20.
    const int missing = price - Balance(coinType);
    Varnis::MessagePopupUIBase::Instance->ShowMessage({
        .header = GetLocalizedText("_NOCOINS"),
        .title = GetLocalizedText("_NOTENOUGHCOINS"),
        .description = GetLocalizedText(onlyMobile ? "_YOUNEEDAD" : "_YOUNEED", missing),
        .negative = GetLocalizedText("_CANCEL"),
        .positive = GetLocalizedText("_ACCEPT"),
        .onPositive =
            [goToCoinsShop = std::move(goToCoinsShop)] {
                // The popup is hidden first, so that whatever goToCoinsShop opens does not come up
                // beneath it.
                Varnis::MessagePopupUIBase::Instance->HideUIElement();
                if (goToCoinsShop) goToCoinsShop();
            },
    });
    return false;
}

void Confirm(Varnis::PopupMessage message) {
    // An empty action stays empty: wrapped, it would look set and then fail when called.
    if (message.onPositive) {
        // The flag lives behind a shared pointer so that copies of the callback share one answer.
        // The first call finds false, sets true and runs the action; later calls find true and do
        // nothing.
        message.onPositive = [answered = std::make_shared<bool>(false), action = std::move(message.onPositive)] {
            if (!std::exchange(*answered, true)) action();
        };
    }
    Varnis::MessagePopupUIBase::Instance->ShowMessage(std::move(message));
}

namespace {

// `collected` reaches silver only, and Take passes false so that a payment is not counted as a
// collection.
void Add(CoinType coinType, int amount, bool collected) {
    CoinsManager& coins = *CoinsManager::Instance;
    switch (coinType) {
        case CoinType::Gold: coins.AddGoldCoins(amount); break;
        case CoinType::Premium: coins.AddPremiumCoins(amount); break;
        default: coins.AddSilverCoins(amount, collected); break;
    }
}

void SaveWithSound() {
    PlayerLoadedManager::Instance->SavePlayerData(true);
    AudioManager::PlaySound(ActionType::BuyItem);
}

}  // namespace

void Pay(CoinType coinType, int price) {
    Take(coinType, price);
    SaveWithSound();
}

void Take(CoinType coinType, int price) { Add(coinType, -price, false); }

void Give(CoinType coinType, int amount) {
    Add(coinType, amount, true);
    SaveWithSound();
}

}  // namespace duskar::Purchase
