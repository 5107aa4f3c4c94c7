#pragma once

#include <string_view>
#include <vector>

#include "dungeon/pickups/selectable_approachable.h"
#include "progression/record/coin_type.h"

namespace duskar {

/// A silver or gold coin on the floor.
class InteractableCoin : public SelectableApproachable {
public:
    static constexpr int GOLD_PER_COIN = 10;

    static void Describe(Fields<InteractableCoin>& fields);

    CoinType GetCoinType() const { return _coinType; }
    /// By the name of a `CoinType`; throws for any other.
    InteractableCoin& SetCoinType(std::string_view name);
    /// Takes the look of its type.
    InteractableCoin& OnSetVisual();

protected:
    void OnReachTarget() override;

private:
    /// By `CoinType`.
    std::vector<SpriteSetPtr> _coinLibraryAssetList;
    CoinType _coinType = CoinType::Silver;
};

}  // namespace duskar
