#include "framework/utils/display_names.h"

namespace duskar::UtilsClass {

std::span<const EnumDisplayNameAttribute> DisplayNamesOf(WeaponRarityType) {
    // The Spanish names take no gender, so that they agree with every weapon's name: a sword and a bow alike are
    // "de leyenda".
    static constexpr EnumDisplayNameAttribute NAMES[] = {
        {"Común", "Common"}, {"Poco común", "Rare"}, {"De élite", "Epic"}, {"De leyenda", "Legendary"}};
    return NAMES;
}

std::span<const EnumDisplayNameAttribute> DisplayNamesOf(StatsDebuffs) {
    static constexpr EnumDisplayNameAttribute NAMES[] = {
        {"Nulo", "None"}, {"Ácido", "Acid"}, {"Fuego", "Fire"}, {"Veneno", "Poison"}, {"Parálisis", "Paralysis"}};
    return NAMES;
}

}  // namespace duskar::UtilsClass
