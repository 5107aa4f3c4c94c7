#include "framework/utils/colors.h"

#include <span>

#include "framework/ui_toolkit/utils/conversions.h"

namespace duskar::UtilsClass {
namespace {

using Varnis::Utils::UtilsClass::ToColor;

// Common, Rare, Epic, Legendary.
constexpr const char* RARITY_COLORS[] = {"#32CF3C", "#2E7EEA", "#BF63F1", "#E0B725"};
constexpr const char* RARITY_UI_COLORS[] = {"#1DDB0A", "#0860FF", "#9C0FE8", "#FFA100"};
// Normal, Fire, Poison, Health, Shield, Energy.
constexpr const char* DAMAGE_COLORS[] = {"#C20002", "#C30E00", "#1BC300", "#FF2E2E", "#0395B5", "#03B539"};

/// A value outside the table gets the first colour.
template <class Enum>
const char* HexOf(std::span<const char* const> table, Enum value) {
    const auto index = static_cast<size_t>(value);
    return table[index < table.size() ? index : 0];
}

}  // namespace

Color RarityColor(WeaponRarityType rarity) { return ToColor(HexOf(RARITY_COLORS, rarity)); }
Color RarityColorUI(WeaponRarityType rarity) { return ToColor(HexOf(RARITY_UI_COLORS, rarity)); }
std::string RarityColorHex(WeaponRarityType rarity) { return HexOf(RARITY_COLORS, rarity); }
Color PopUpDamageColor(DamageType damageType) { return ToColor(HexOf(DAMAGE_COLORS, damageType)); }

}  // namespace duskar::UtilsClass
