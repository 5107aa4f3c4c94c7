#pragma once

#include <string>

namespace duskar {

class DataNode;
struct LoadContext;

/// A text that is held by its key. In data it is the key.
struct LocalizedString {
    std::string key;

    LocalizedString() = default;
    LocalizedString(std::string textKey) : key(std::move(textKey)) {}

    /// In the language now in use.
    std::string Value() const;
};

void Decode(const DataNode& node, LocalizedString& out, const LoadContext&);

}  // namespace duskar
