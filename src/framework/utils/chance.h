#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <span>
#include <vector>

#include "platform/core/enum.h"
#include "platform/core/random.h"

/// Random tests and picks, all drawn from the game's one generator.
namespace duskar::UtilsClass {

/// A probability outside 0..1, or on either end, decides without a draw.
bool IsLikely(float probability);

/// A position in a list of that size. Throws for an empty list.
int RandomIndex(size_t size);

template <class List>
auto PickRandom(const List& list) {
    return list[RandomIndex(std::size(list))];
}

/// Among the elements that meet the condition; an empty or zero element when none does.
template <class T, std::predicate<const T&> Condition>
T PickRandom(const std::vector<T>& list, Condition condition) {
    std::vector<T> matches;
    std::ranges::copy_if(list, std::back_inserter(matches), condition);
    return matches.empty() ? T{} : PickRandom(matches);
}

/// Reseeds the game's generator first, unless `seed` is -1.
template <class List>
auto PickRandom(const List& list, int seed) {
    if (seed != -1) Random::Generator() = RandomGenerator(seed);
    return PickRandom(list);
}

int RandomMemberBetween(std::span<const EnumMember> members, int minValue, int maxValue);
int WeightedMemberUpTo(std::span<const EnumMember> members, int maxValue);

/// Any member of the argument's enum.
template <class T>
T RandomEnum(T /*enumValue*/) {
    return static_cast<T>(PickRandom(EnumMembers<T>()).value);
}

/// Throws when an end is no member, or the ends are the wrong way round.
template <class T>
T RandomEnum(T minInclusiveValue, T maxInclusiveValue) {
    return static_cast<T>(RandomMemberBetween(EnumMembers<T>(), static_cast<int>(minInclusiveValue),
                                              static_cast<int>(maxInclusiveValue)));
}

/// A member up to `maxValue`, the earlier the likelier: four members come as 4 to 3 to 2 to 1.
template <class T>
T GetRandomEnumValue(T maxValue) {
    return static_cast<T>(WeightedMemberUpTo(EnumMembers<T>(), static_cast<int>(maxValue)));
}

}  // namespace duskar::UtilsClass
