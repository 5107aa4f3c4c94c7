/*
 * Gives a pooled pick-up its kind of coin and pays it out on reaching its target. SetCoinType must
 * come before OnSetVisual, which picks the look by that kind.
 */
#include "dungeon/pickups/interactable_coin.h"

#include <stdexcept>

#include "framework/audio/audio_manager.h"
#include "platform/assets/fields.h"
#include "platform/render/sprite_renderer.h"
#include "progression/record/coins_manager.h"

namespace duskar {

void InteractableCoin::Describe(Fields<InteractableCoin>& fields) {
    SelectableApproachable::Describe(fields);
    fields.Required("coinLibraryAssetList", &InteractableCoin::_coinLibraryAssetList);
}

InteractableCoin& InteractableCoin::SetCoinType(std::string_view name) {
    // An unknown name throws before anything changes, so the coin keeps its former kind.
    const std::optional<CoinType> type = EnumFromName<CoinType>(name);
    if (!type) throw std::invalid_argument("\"" + std::string(name) + "\" is no kind of coin");
    _coinType = *type;
    AudioManager::PlaySound(ActionType::CoinDrop);
    return *this;
}

InteractableCoin& InteractableCoin::OnSetVisual() {
    // The list is indexed by the enum's value, so its entries must follow the order of CoinType; a
    // missing one throws.
    _objectSpriteRenderer->SetSpriteSet(_coinLibraryAssetList.at(static_cast<size_t>(_coinType)));
    return *this;
}

void InteractableCoin::OnReachTarget() {
    SelectableApproachable::OnReachTarget();
    if (_coinType == CoinType::Gold) CoinsManager::Instance->AddGoldCoins(GOLD_PER_COIN);
    if (_coinType == CoinType::Silver) CoinsManager::Instance->AddSilverCoins(1, true);
    AudioManager::PlaySound(ActionType::CoinDrop);
}

}  // namespace duskar
