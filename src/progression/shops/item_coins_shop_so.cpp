/*
 * Binds the members of a coins offer, and of the list that holds the offers, to the names they are
 * described by. Cost and paying currency are optional: by the class's defaults an offer costs 0
 * silver, which IsInGameCost accepts only when isAdsExchange is set.
 */
#include "progression/shops/item_coins_shop_so.h"

#include "platform/assets/fields.h"

namespace duskar {

void ItemCoinsShopSO::Describe(Fields<ItemCoinsShopSO>& fields) {
    fields.Required("itemKey", &ItemCoinsShopSO::itemKey);
    fields.Required("purchaseKey", &ItemCoinsShopSO::purchaseKey);
    fields.Optional("isAdsExchange", &ItemCoinsShopSO::isAdsExchange);
    fields.Optional("inGameCost", &ItemCoinsShopSO::inGameCost);
    fields.Optional("inputCoinType", &ItemCoinsShopSO::inputCoinType);
    fields.Required("outputCoins", &ItemCoinsShopSO::outputCoins);
    fields.Required("outputCoinType", &ItemCoinsShopSO::outputCoinType);
    fields.Required("itemSprite", &ItemCoinsShopSO::itemSprite);
}

void ItemCoinsShopListSO::Describe(Fields<ItemCoinsShopListSO>& fields) {
    fields.Required("shopLocalizedKey", &ItemCoinsShopListSO::shopLocalizedKey);
    fields.Required("itemShopList", &ItemCoinsShopListSO::itemShopList);
}

}  // namespace duskar
