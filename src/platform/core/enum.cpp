/*
 * Picks the real members of an enum out of the compiler's spellings of all probed values.
 */
#include "platform/core/enum.h"

#include <cctype>

namespace duskar::enum_detail {

std::vector<EnumMember> ParseSpellings(std::span<const char* const> spellings) {
    std::vector<EnumMember> members;
    for (int i = 0; i < PROBES; ++i) {
        std::string_view name = spellings[i];
        name = name.substr(0, name.rfind(']'));
        // "Value = Team::Red" leaves "Red", while "(Team)7" leaves "7", which the letter test
        // below turns away.
        name = name.substr(name.find_last_of(":) ") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front()))) members.push_back({Probe(i), name});
    }
    return members;
}

}  // namespace duskar::enum_detail
