#include "framework/utils/display_names.h"

namespace duskar::UtilsClass {

std::span<const EnumDisplayNameAttribute> DisplayNamesOf(WeaponRarityType) {
    static constexpr EnumDisplayNameAttribute NAMES[] = {
        {"Comun", "Common"}, {"Raro", "Rare"}, {"Epico", "Epic"}, {"Legendario", "Legendary"}};
    return NAMES;
}

std::span<const EnumDisplayNameAttribute> DisplayNamesOf(StatsDebuffs) {
    static constexpr EnumDisplayNameAttribute NAMES[] = {
        {"Nulo", "None"}, {"Acido", "Acid"}, {"Fuego", "Fire"}, {"Veneno", "Poison"}, {"Paralisis", "Paralysis"}};
    return NAMES;
}

}  // namespace duskar::UtilsClass
