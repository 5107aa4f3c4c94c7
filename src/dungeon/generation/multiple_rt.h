#pragma once

#include "platform/render/tiles/tile.h"

namespace duskar {

/// A tile whose rules ask only whether a neighbouring cell is filled, by whatever tile.
class MultipleRT : public Tile {
public:
    /// The two added kinds match any cell.
    struct Neighbor : Tile::Neighbor {
        static constexpr int Null = 3;
        static constexpr int NotNull = 4;
    };

    bool RuleMatch(int neighbor, const Tile* other) const override {
        if (neighbor == Neighbor::This) return other != nullptr;
        if (neighbor == Neighbor::NotThis) return other == nullptr;
        return true;
    }
};

}  // namespace duskar
