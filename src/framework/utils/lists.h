#pragma once

#include <numeric>
#include <stdexcept>
#include <vector>

#include "framework/ui_toolkit/utils/collections.h"

namespace duskar::UtilsClass {

using Varnis::Utils::UtilsClass::IsNullOrEmpty;
using Varnis::Utils::UtilsClass::ToStringArray;

template <class List, class T>
bool Contains(const List& array, const T& item) {
    return std::find(std::begin(array), std::end(array), item) != std::end(array);
}

/// The elements up to and including `endIndex`, which must be in the list.
template <class T>
std::vector<T> CopyUntilIndex(const std::vector<T>& sourceList, int endIndex) {
    if (endIndex < 0 || endIndex >= std::ssize(sourceList)) {
        throw std::out_of_range("endIndex: End index is out of range for the source list.");
    }
    return {sourceList.begin(), sourceList.begin() + endIndex + 1};
}

inline int SumList(const std::vector<int>& list) { return std::accumulate(list.begin(), list.end(), 0); }

/// Wraps from the last element to the first.
template <class List>
int NextIndex(const List& list, int currentIdx) {
    return currentIdx + 1 < std::ssize(list) ? currentIdx + 1 : 0;
}

/// Wraps from the first element to the last.
template <class List>
int PreviousIndex(const List& list, int currentIdx) {
    return currentIdx > 0 ? currentIdx - 1 : static_cast<int>(std::size(list)) - 1;
}

}  // namespace duskar::UtilsClass
