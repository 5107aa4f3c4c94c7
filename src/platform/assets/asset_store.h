#pragma once

#include <map>
#include <set>

#include "platform/assets/assets.h"
#include "platform/core/system.h"

namespace duskar {

/// Reads the files under data/ and keeps what was made of them. The game reaches it through `Assets`.
class AssetStore : public System {
public:
    /// Reads the data in `dataFolder`, or beside the program when it is empty. Throws when the folder is missing.
    explicit AssetStore(const std::filesystem::path& dataFolder = {});

    const std::filesystem::path& ProgramFolder() const { return _programFolder; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    std::string ReadText(std::string_view fileName) const;
    void Define(std::string path, std::string_view yaml);

    /// Null when the path leads nowhere.
    const DataNode* Find(std::string_view path);
    const DataNode& Node(std::string_view path);
    /// The path that a value holds, after checking that it leads somewhere.
    const std::string& CheckedPath(const DataNode& reference);

    const Template& LoadTemplate(std::string_view path);
    const Template& InlineTemplate(const DataNode& node);
    const std::vector<DataNode>& SceneObjects(const std::string& path);

    Record& LoadRecord(std::string_view path);
    Record& InlineRecord(const DataNode& node, const std::type_info& defaultClass);

private:
    template <class Value>
    using ByPath = std::map<std::string, Value, std::less<>>;
    /// What is written in place is known by the address of its entries, which the node that is kept holds on to.
    template <class Value>
    using ByPlace = std::map<const void*, std::pair<DataNode, Value>>;

    const DataNode* File(std::string_view path);
    /// The node with every `use` in it and its children worked in.
    DataNode Expand(const DataNode& node);
    /// Fills `slot` before it reads the fields, so that records can refer to one another.
    void BuildRecord(Record*& slot, const DataNode& node, std::string_view path, const std::type_info* defaultClass);

    std::filesystem::path _programFolder;
    std::filesystem::path _dataFolder;
    ByPath<std::optional<DataNode>> _files;
    ByPath<Template> _expanded;  // records pass through here too, for their `use`
    std::set<std::string> _beingExpanded;
    ByPath<std::vector<DataNode>> _scenes;
    ByPath<Record*> _recordsByPath;
    ByPlace<Record*> _inlineRecords;
    ByPlace<Template> _inlineTemplates;
    std::vector<std::unique_ptr<Record>> _records;
};

}  // namespace duskar
