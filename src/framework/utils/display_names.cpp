#include "framework/utils/display_names.h"

namespace duskar::UtilsClass {

std::span<const EnumDisplayNameAttribute> DisplayNamesOf(WeaponRarityType) {
    static constexpr EnumDisplayNameAttribute NAMES[] = {
        {"Común", "Common"}, {"Raro", "Rare"}, {"Épico", "Epic"}, {"Legendario", "Legendary"}};
    return NAMES;
}

std::span<const EnumDisplayNameAttribute> DisplayNamesOf(StatsDebuffs) {
    static constexpr EnumDisplayNameAttribute NAMES[] = {
        {"Nulo", "None"}, {"Ácido", "Acid"}, {"Fuego", "Fire"}, {"Veneno", "Poison"}, {"Parálisis", "Paralysis"}};
    return NAMES;
}

}  // namespace duskar::UtilsClass
