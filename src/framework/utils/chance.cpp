/*
 * Draws random yes-or-no answers, list positions and enum members. The enum functions work on a
 * plain table of members and int values, so that the header's templates need only cast to and from
 * their enum.
 */
#include "framework/utils/chance.h"

#include <stdexcept>

namespace duskar::UtilsClass {
namespace {

/// -1 for a value that is no member.
int PositionOf(std::span<const EnumMember> members, int value) {
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member == members.end() ? -1 : static_cast<int>(member - members.begin());
}

}  // namespace

bool IsLikely(float probability) {
    // Needed apart from the draw, because a draw of exactly 0 would pass the `<=` test below.
    if (probability <= 0) return false;
    return probability >= 1 || Random::Value() <= probability;
}

int RandomIndex(size_t size) {
    if (size == 0) throw std::out_of_range("Cannot pick from an empty list");
    return Random::Range(0, static_cast<int>(size));
}

int RandomMemberBetween(std::span<const EnumMember> members, int minValue, int maxValue) {
    const int first = PositionOf(members, minValue);
    const int last = PositionOf(members, maxValue);
    if (first < 0 || last < 0) throw std::invalid_argument("MinValue or MaxValue is not a valid value of the enum.");
    if (first > last) throw std::invalid_argument("MinValue should be less than or equal to MaxValue.");
    // Picks among positions, not values, so gaps in the enum do no harm: with members 0, 5 and 9,
    // the range 0 to 5 draws position 0 or 1 and never yields 3.
    return members[Random::Range(first, last + 1)].value;
}

int WeightedMemberUpTo(std::span<const EnumMember> members, int maxValue) {
    const int count = PositionOf(members, maxValue) + 1;
    // The weights run from `count` down to 1, and this is their sum. Four members give 10, hence
    // shares of 0.4, 0.3, 0.2 and 0.1; a draw of 0.65 passes 0.4 and stops at 0.7, the second
    // member.
    const float totalWeight = static_cast<float>(count * (count + 1)) / 2;
    const float draw = Random::Value();
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<float>(count - i) / totalWeight;
        if (sum >= draw) return members[i].value;
    }
    // Reached when rounding leaves the sum just under a draw close to 1, or when `maxValue` is no
    // member and the loop has nothing to walk.
    return maxValue;
}

}  // namespace duskar::UtilsClass
