#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/data_node.h"
#include "platform/scene/object.h"

namespace duskar {

/// Base of the shared, authored records. A record is read once and lives as long as the engine, so a plain pointer
/// refers to it. In data, a field that takes one holds its path or the record itself. A record names its class under
/// `type`, which one written in place may omit, and may take another record as its base with `use`.
class Record {
public:
    virtual ~Record() = default;

    /// Such as "records/weapons/melee/sword"; empty for a record written in place.
    const std::string& AssetPath() const { return _assetPath; }
    /// The last step of the path.
    std::string_view AssetName() const { return std::string_view(_assetPath).substr(_assetPath.rfind('/') + 1); }

private:
    friend class AssetStore;
    std::string _assetPath;
};

struct SpawnOptions {
    Ref<Object> parent;
    /// In the world. Without it the template's position counts from the parent.
    std::optional<Vec2> position;
    /// Overrides the template's own switch.
    std::optional<bool> active;
};

/// An authored object with its components and children, of which the game makes copies. In data, a field that takes
/// one (`const Template*`) holds its path or the object itself.
///
/// An object has the keys `name`, `tag`, `layer` (the parent's unless given), `active`, `position`, `rotation`,
/// `scale`, `components`, `children` and `use`. `components` maps class names to fields; a second component of one
/// class is `Class#2`, and every component takes `enabled`. `use` takes a template as the base: maps are merged, other
/// values replaced, a component set to `remove` is dropped, and a child whose `name` is that of an inherited child, or
/// a path such as `Frame/Label`, is merged into that one.
class Template {
public:
    explicit Template(DataNode node) : _node(std::move(node)) {}

    /// Builds a copy and resolves its references, then runs its `OnCreate`s and `OnEnable`s if it is active.
    Ref<Object> Instantiate(const SpawnOptions& options = {}) const;
    Vec2 Position() const;
    /// With every `use` worked in.
    const DataNode& Node() const { return _node; }

private:
    DataNode _node;
};

/// The files under data/. A path has no extension, and may go on into a file: "records/buffs/speed" is
/// records/buffs/speed.yaml, or else the key `speed` of records/buffs.yaml. Everything is read once, on first use, and
/// a mistake throws a `DataError`.
namespace Assets {

bool Exists(std::string_view path);
const DataNode& Node(std::string_view path);
const Template& LoadTemplate(std::string_view path);
Record& LoadRecord(std::string_view path);

[[noreturn]] void FailRecordClass(const DataNode& where, const Record& record, const std::type_info& wanted);

template <class T>
T& Load(std::string_view path) {
    Record& record = LoadRecord(path);
    if (T* match = dynamic_cast<T*>(&record)) return *match;
    FailRecordClass(Node(path), record, typeid(T));
}

/// The paths of all the YAML files under a folder, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
/// The paths of all the records under a folder or in one file, those in files of several too.
std::vector<std::string> ListRecords(std::string_view folderOrFile);

/// A whole file under data/, named with its extension.
std::string ReadText(std::string_view fileName);
/// Where a baked file is, such as "art/index.json": in `baked` beside the data folder when it is there, as for a copy
/// of the data whose art was baked beside it, and otherwise in the build's, beside the program.
std::filesystem::path BakedFile(std::string_view fileName);

/// Makes a file from text, in place of any on disk that has not been read yet.
void Define(std::string path, std::string_view yaml);

}  // namespace Assets
}  // namespace duskar
