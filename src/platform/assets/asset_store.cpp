/*
 * Loads YAML from the data folder on demand and caches each stage of what becomes of it: parsed
 * files, templates with their `use` worked in, scene objects and built records. A path goes
 * through Find to a node, through Expand and LoadTemplate to a merged node, and for records on to
 * BuildRecord. Loading is recursive, since templates and records can refer to others, so the
 * caches are maps whose elements stay in place while more are added.
 */
#include "platform/assets/asset_store.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/assets/merge.h"
#include "platform/assets/registry.h"
#include "platform/engine.h"

namespace duskar {

AssetStore::AssetStore(const std::filesystem::path& dataFolder)
    : _programFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path()),
      _dataFolder(dataFolder.empty() ? _programFolder / "data"
                                     : (std::filesystem::absolute(dataFolder) / "").parent_path()) {
    if (!std::filesystem::is_directory(_dataFolder))
        throw DataError("the game's data is not at " + _dataFolder.string());
}

std::string AssetStore::ReadText(std::string_view fileName) const {
    std::ifstream file(DataFolder() / fileName, std::ios::binary);
    if (!file) throw DataError(fmt::format("data/{} cannot be read", fileName));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void AssetStore::Define(std::string path, std::string_view yaml) {
    DataNode node = DataNode::Parse(yaml, "data/" + path + ".yaml");
    _files[std::move(path)] = std::move(node);
}

// A file that does not exist is remembered as an empty entry, so the disk is asked once per path.
// A parse error is thrown before anything is stored.
const DataNode* AssetStore::File(std::string_view path) {
    auto known = _files.find(path);
    if (known == _files.end()) {
        const std::string fileName = std::string(path) + ".yaml";
        std::optional<DataNode> node;
        if (std::filesystem::is_regular_file(DataFolder() / fileName)) {
            node = DataNode::Parse(ReadText(fileName), "data/" + fileName);
        }
        known = _files.emplace(path, std::move(node)).first;
    }
    return known->second ? &*known->second : nullptr;
}

// The longest path that is a file wins; what remains is looked up as keys. With only `a.yaml`
// there, `a/b/c` is key `c` of key `b` in that file.
const DataNode* AssetStore::Find(std::string_view path) {
    if (const DataNode* file = File(path)) return file;
    const size_t slash = path.rfind('/');
    const DataNode* outer = slash == std::string_view::npos ? nullptr : Find(path.substr(0, slash));
    return outer && outer->IsMap() ? outer->Find(path.substr(slash + 1)) : nullptr;
}

const DataNode& AssetStore::Node(std::string_view path) {
    const DataNode* node = Find(path);
    if (!node) throw DataError(fmt::format("there is no data at \"{}\"", path));
    return *node;
}

const std::string& AssetStore::CheckedPath(const DataNode& reference) {
    if (!Find(reference.Text())) reference.Fail(fmt::format("there is no data at \"{}\"", reference.Text()));
    return reference.Text();
}

// Children are expanded first and `use` is left out, so the merge sees finished nodes. The node's
// own entries go on top of the template's.
DataNode AssetStore::Expand(const DataNode& node) {
    std::vector<DataNode> entries;
    for (const DataNode& entry : node.Entries()) {
        if (entry.Key() == "children") {
            std::vector<DataNode> children;
            for (const DataNode& child : entry.Items()) children.push_back(Expand(child));
            entries.push_back(entry.WithItems(std::move(children)));
        } else if (entry.Key() != "use") {
            entries.push_back(entry);
        }
    }

    DataNode own = node.WithEntries(std::move(entries));
    const DataNode* use = node.Find("use");
    if (!use) return own;
    // If A uses B and B uses A, A is still marked when B is expanded, and this stops what would be
    // endless recursion.
    if (_beingExpanded.contains(use->Text())) use->Fail(fmt::format("\"{}\" ends up using itself", use->Text()));
    return Merge(LoadTemplate(CheckedPath(*use)).Node(), own);
}

const Template& AssetStore::LoadTemplate(std::string_view path) {
    if (const auto known = _expanded.find(path); known != _expanded.end()) return known->second;

    // The mark must go on failure too, or a later load would be taken for a circle.
    const auto mark = _beingExpanded.emplace(path).first;
    try {
        const Template& expanded = _expanded.emplace(path, Expand(Node(path))).first->second;
        _beingExpanded.erase(mark);
        return expanded;
    } catch (...) {
        _beingExpanded.erase(mark);
        throw;
    }
}

// Keyed by the address of the entries. The node is stored beside the template to keep that address
// from being freed and used again for another.
const Template& AssetStore::InlineTemplate(const DataNode& node) {
    auto known = _inlineTemplates.find(&node.Entries());
    if (known == _inlineTemplates.end()) {
        known = _inlineTemplates.try_emplace(&node.Entries(), node, Template(Expand(node))).first;
    }
    return known->second.second;
}

const std::vector<DataNode>& AssetStore::SceneObjects(const std::string& path) {
    if (const auto known = _scenes.find(path); known != _scenes.end()) return known->second;

    const DataNode& scene = Node(path);
    for (const DataNode& entry : scene.Entries()) {
        if (entry.Key() != "objects") entry.Fail("unknown key");
    }
    std::vector<DataNode> objects;
    for (const DataNode& object : scene["objects"].Items()) objects.push_back(Expand(object));
    // Stored only once all objects are expanded, so a failed scene leaves no partial list.
    return _scenes[path] = std::move(objects);
}

Record& AssetStore::LoadRecord(std::string_view path) {
    auto known = _recordsByPath.find(path);
    if (known == _recordsByPath.end()) known = _recordsByPath.emplace(path, nullptr).first;
    // The slot is null on the first load and again after a failed one, which makes the next call
    // try afresh.
    if (!known->second) BuildRecord(known->second, LoadTemplate(path).Node(), path, nullptr);
    return *known->second;
}

Record& AssetStore::InlineRecord(const DataNode& node, const std::type_info& defaultClass) {
    Record*& slot = _inlineRecords.try_emplace(&node.Entries(), node, nullptr).first->second.second;
    if (!slot) BuildRecord(slot, Expand(node), {}, &defaultClass);
    return *slot;
}

void AssetStore::BuildRecord(Record*& slot, const DataNode& node, std::string_view path,
                             const std::type_info* defaultClass) {
    const Registry& classes = Engine::Current().Classes();
    // The caller's default class counts only when the node has no `type` of its own.
    const ClassInfo* info = defaultClass && !node.Find("type") ? classes.Find(*defaultClass) : nullptr;
    if (!info) info = classes.Find(node["type"].Text());
    if (!info || !info->newRecord)
        node["type"].Fail(fmt::format("no record class is named \"{}\"", node["type"].Text()));

    // Filling the slot before the fields are read lets a record that leads back to this one find
    // it instead of building it again.
    slot = _records.emplace_back(info->newRecord()).get();
    slot->_assetPath = path;
    try {
        // The cast gives the start of the whole object, whatever the offset of its Record base.
        info->fields().Read(dynamic_cast<void*>(slot), node, {}, "type");
    } catch (...) {
        // The failed record stays in `_records`, so pointers that others took to it while it was
        // being read do not dangle.
        slot = nullptr;
        throw;
    }
}

}  // namespace duskar
