#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace duskar {

/// A mistake in a data file. Its text reads "file:line: field: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value read from YAML that remembers its file, its line and its key. Copies share one immutable tree.
/// The accessors throw a `DataError` when the value is not of the kind asked for.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode();
    static DataNode Parse(std::string_view yaml, std::string fileName);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// The key under which a map holds this value; for a list's item, the list's key.
    const std::string& Key() const;
    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;

    /// A list's items. Null counts as an empty list.
    const std::vector<DataNode>& Items() const;
    /// A map's values in file order, each with its `Key`. Null counts as an empty map.
    const std::vector<DataNode>& Entries() const;
    /// Null when the map has no such key.
    const DataNode* Find(std::string_view key) const;
    /// Fails when the map has no such key.
    const DataNode& operator[](std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    // Values derived from this one, which keep its file and line.
    DataNode WithKey(std::string key) const;
    DataNode WithText(std::string text) const;
    DataNode WithItems(std::vector<DataNode> items) const;
    DataNode WithEntries(std::vector<DataNode> entries) const;

private:
    struct Value;
    class Parser;
    explicit DataNode(Value value);

    std::shared_ptr<const Value> _value;
};

}  // namespace duskar
