#pragma once

#include <string>
#include <vector>

#include "framework/utils/visualizer_so.h"
#include "progression/record/coin_type.h"

namespace duskar {

template <class T>
class Fields;

/// An offer of the coins shop: an amount of one currency for an amount of another, or coins for a rewarded ad.
class ItemCoinsShopSO : public VisualizerSO {
public:
    static void Describe(Fields<ItemCoinsShopSO>& fields);

    SpritePtr VisualizeSprite() const override { return itemSprite; }
    /// An entry without a price, that is not the ad's, is not offered.
    bool IsInGameCost() const { return inGameCost > 0 || isAdsExchange; }

    /// For an exchange the confirmation's title ({0} what is received, {1} what is paid); for the ad, its price label.
    std::string itemKey;
    /// The name label, with {0} what is received.
    std::string purchaseKey;
    bool isAdsExchange = false;
    int inGameCost = 0;
    CoinType inputCoinType = CoinType::Silver;
    int outputCoins = 0;
    CoinType outputCoinType = CoinType::Gold;
    SpritePtr itemSprite;
};

/// The coins shop's offers, in the order shown.
class ItemCoinsShopListSO : public Record {
public:
    static void Describe(Fields<ItemCoinsShopListSO>& fields);

    std::string shopLocalizedKey;
    std::vector<const ItemCoinsShopSO*> itemShopList;
};

}  // namespace duskar
