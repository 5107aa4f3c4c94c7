#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/enum.h"

/// Queries over lists. A predicate or a selector is anything callable with an element, such as a pointer to a member.
namespace duskar::Varnis::Utils::UtilsClass {

inline bool IsNullOrEmpty(std::string_view str) { return str.empty(); }

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

/// Throws for an index outside the list.
template <class List>
decltype(auto) ItemAt(List& list, int index) {
    return list.at(index);
}

template <class T>
bool HasElements(const std::vector<T>& source) {
    return !source.empty();
}

template <class T, class Predicate>
bool AllMatch(const std::vector<T>& source, Predicate predicate) {
    return std::ranges::all_of(source, predicate);
}

template <class T, class Predicate>
int CountWhere(const std::vector<T>& source, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(source, predicate));
}

/// -1 when no element matches.
template <class T, class Predicate>
int IndexOfFirst(const std::vector<T>& source, Predicate predicate) {
    const auto match = std::ranges::find_if(source, predicate);
    return match == source.end() ? -1 : static_cast<int>(match - source.begin());
}

template <class T>
bool ListsEqual(const std::vector<T>& source, const std::vector<T>& other) {
    return source == other;
}

/// One list after the other, without later duplicates.
template <class T>
std::vector<T> CombineAndDistinct(const std::vector<T>& source1, const std::vector<T>& source2) {
    std::vector<T> combined;
    for (const std::vector<T>* source : {&source1, &source2}) {
        for (const T& item : *source) {
            if (std::find(combined.begin(), combined.end(), item) == combined.end()) combined.push_back(item);
        }
    }
    return combined;
}

/// The elements of `source` whose key no element of `other` has.
template <class T, class Selector>
std::vector<T> ExceptBy(std::vector<T> source, const std::vector<T>& other, Selector keySelector) {
    std::erase_if(source, [&](const T& item) {
        return std::ranges::find(other, std::invoke(keySelector, item), keySelector) != other.end();
    });
    return source;
}

template <class T, class Selector>
std::vector<T> SymmetricDifference(const std::vector<T>& source, const std::vector<T>& other, Selector keySelector) {
    return CombineAndDistinct(ExceptBy(source, other, keySelector), ExceptBy(other, source, keySelector));
}

/// Consecutive groups, the last perhaps shorter. A size of 0 gives one group, and the size's sign is ignored.
template <class T>
std::vector<std::vector<T>> Chunk(const std::vector<T>& source, int chunkSize) {
    const size_t size = chunkSize == 0 ? source.size() : std::llabs(chunkSize);
    std::vector<std::vector<T>> chunks;
    for (size_t i = 0; i < source.size(); ++i) {
        if (i % size == 0) chunks.emplace_back();
        chunks.back().push_back(source[i]);
    }
    return chunks;
}

/// The earliest of equal keys; `T{}` for an empty list.
template <class T, class Selector>
T MinBy(const std::vector<T>& source, Selector keySelector) {
    return source.empty() ? T{} : *std::ranges::min_element(source, {}, keySelector);
}

/// The earliest of equal keys; `T{}` for an empty list.
template <class T, class Selector>
T MaxBy(const std::vector<T>& source, Selector keySelector) {
    return source.empty() ? T{} : *std::ranges::max_element(source, {}, keySelector);
}

template <class T, class Selector, class Value>
std::vector<T> FilterByProperty(std::vector<T> source, Selector propertySelector, const Value& value) {
    std::erase_if(source, [&](const T& item) { return std::invoke(propertySelector, item) != value; });
    return source;
}

/// Throws on a repeated key.
template <class T, class Selector>
auto ToDictionarySafe(const std::vector<T>& source, Selector keySelector) {
    std::map<std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>, T> dictionary;
    for (const T& item : source) {
        const bool isNew = dictionary.emplace(std::invoke(keySelector, item), item).second;
        if (!isNew) throw std::invalid_argument("Two elements have the same key");
    }
    return dictionary;
}

/// As "1, 2, 3".
template <class T>
std::string JoinToString(const std::vector<T>& list) {
    return fmt::format("{}", fmt::join(list, ", "));
}

/// A line for each element.
template <class T>
std::string JoinToStringLine(const std::vector<T>& list) {
    return list.empty() ? "" : fmt::format("{}\n", fmt::join(list, "\n"));
}

// The members of an enum in ascending order. An argument only names the enum.

template <class T>
std::vector<T> ToList() {
    return EnumValues<T>();
}

template <class T>
std::vector<T> ToArray(T /*enumValue*/) {
    return EnumValues<T>();
}

template <class T>
std::vector<std::string> ToStringArray(T /*enumValue*/) {
    std::vector<std::string> names;
    for (const EnumMember& member : EnumMembers<T>()) names.emplace_back(member.name);
    return names;
}

}  // namespace duskar::Varnis::Utils::UtilsClass
