#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/localization/language.h"
#include "platform/core/enum.h"

namespace duskar {
enum class StatsDebuffs;
enum class WeaponRarityType;
}  // namespace duskar

namespace duskar::UtilsClass {

/// What the player reads for one member of an enum.
struct EnumDisplayNameAttribute {
    std::string_view SpanishName;
    std::string_view EnglishName;
};

/// The display names of the argument's enum, by the value of its members. Most enums have none.
std::span<const EnumDisplayNameAttribute> DisplayNamesOf(WeaponRarityType);
std::span<const EnumDisplayNameAttribute> DisplayNamesOf(StatsDebuffs);
template <class T>
std::span<const EnumDisplayNameAttribute> DisplayNamesOf(T) {
    return {};
}

/// A member without a display name gives its name in the code.
template <class T>
std::string GetCategoryDisplayName(T category, Language language) {
    const auto names = DisplayNamesOf(category);
    const auto index = static_cast<size_t>(category);
    if (index >= names.size()) return std::string(EnumName(category));
    return std::string(language == Language::SPANISH ? names[index].SpanishName : names[index].EnglishName);
}

}  // namespace duskar::UtilsClass
