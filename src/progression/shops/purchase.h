#pragma once

#include <string>

#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "progression/record/coin_type.h"

namespace duskar {

/// How every shop takes its price: a balance test, which may lead to the coins shop, a confirmation that is heard once,
/// the payment, a save with commit and the purchase's sound.
///
///     if (!Purchase::CoinValidation(item.coinType, item.cost, [this] { CloseAndGoToCoinsShop(); })) return;
///     Purchase::Confirm({.header = ..., .title = ..., .negative = ..., .positive = ...,
///                        .onPositive = [this] { Purchase::Pay(item.coinType, item.cost); Deliver(); }});
namespace Purchase {

/// What the scene's balances hold now, counting what the run has not committed yet.
int Balance(CoinType coinType);
bool CanPay(CoinType coinType, int price);

/// An amount as labels write it: " <sprite=N> amount", with the currency's picture.
std::string Amount(CoinType coinType, int amount);

/// Without enough coins, the popup that says how many are missing, and false. Its "_ACCEPT" runs `goToCoinsShop`,
/// which closes what it must and opens the coins shop.
bool CoinValidation(CoinType coinType, int price, Varnis::Action goToCoinsShop);

/// The message popup, whose positive answer runs once, whatever else is pressed while it fades.
void Confirm(Varnis::PopupMessage message);

/// Takes the price, commits and saves the record, and plays the purchase's sound.
void Pay(CoinType coinType, int price);
/// Takes the price only, for a purchase that saves once it has given what it sells.
void Take(CoinType coinType, int price);
/// Gives the amount (silver counts as collected), commits and saves, and plays the purchase's sound.
void Give(CoinType coinType, int amount);

}  // namespace Purchase
}  // namespace duskar
