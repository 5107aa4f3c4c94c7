#pragma once

namespace duskar {

/// The player's record stores these numbers.
enum class WeaponRarityType { Common, Rare, Epic, Legendary };

}  // namespace duskar
