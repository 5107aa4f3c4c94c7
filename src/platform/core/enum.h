#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace duskar {

struct EnumMember {
    int value;
    std::string_view name;
};

namespace enum_detail {

/// Members are looked for among -1..63 and the higher single bits.
constexpr int PROBES = 65 + 25;
constexpr int Probe(int i) { return i < 65 ? i - 1 : 1 << (i - 59); }

/// The compiler spells a member "Type::Name" and any other value "(Type)7".
template <auto Value>
constexpr const char* Spelling() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseSpellings(std::span<const char* const> spellings);

template <class E, int... I>
std::vector<EnumMember> Find(std::integer_sequence<int, I...>) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "only a plain enum class is supported");
    static constexpr std::array SPELLINGS{Spelling<static_cast<E>(Probe(I))>()...};
    return ParseSpellings(SPELLINGS);
}

}  // namespace enum_detail

/// The members of an enum class in ascending order, with their names as written in the code.
template <class E>
std::span<const EnumMember> EnumMembers() {
    static const auto members = enum_detail::Find<E>(std::make_integer_sequence<int, enum_detail::PROBES>());
    return members;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return {};
}

/// Marks an enum as bit flags: it gets `|` and `&`, and data may give a list of its members.
///
///     template <> inline constexpr bool IS_FLAGS<TeamEnum> = true;
template <class E>
inline constexpr bool IS_FLAGS = false;

template <class E>
concept Flags = IS_FLAGS<E>;

template <Flags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <Flags E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

/// The two share a bit.
template <Flags E>
constexpr bool HasAny(E flags, E wanted) {
    return (flags & wanted) != E{};
}

template <Flags E>
constexpr bool HasAll(E flags, E wanted) {
    return (flags & wanted) == wanted;
}

}  // namespace duskar
