/*
 * Gives the game free functions over the engine's AssetStore, and the parts of Template that need
 * the object builder. Most calls are passed straight on to the store, which does the loading and
 * caching; the listing functions walk the data folder themselves and then look into the files
 * through the store.
 */
#include "platform/assets/assets.h"

#include <fmt/format.h>

#include "platform/assets/asset_store.h"
#include "platform/assets/fields.h"
#include "platform/assets/object_builder.h"

namespace duskar {
namespace {

AssetStore& Store() { return System::Get<AssetStore>(); }

// Stops at the first map on the way down that has `type` or `use`, so records written inside
// another are not listed. A file `buffs` that holds `speed` with a `type` gives `buffs/speed`.
void CollectRecords(const DataNode& node, const std::string& path, std::vector<std::string>& paths) {
    if (!node.IsMap()) return;
    if (node.Find("type") || node.Find("use")) return paths.push_back(path);
    for (const DataNode& entry : node.Entries()) CollectRecords(entry, path + "/" + entry.Key(), paths);
}

}  // namespace

Ref<Object> Template::Instantiate(const SpawnOptions& options) const { return ObjectBuilder::Build(_node, options); }

Vec2 Template::Position() const {
    const DataNode* position = _node.Find("position");
    return position ? Vec2(Decoded<Vec3>(*position)) : Vec2(0);
}

namespace Assets {

bool Exists(std::string_view path) { return Store().Find(path) != nullptr; }
const DataNode& Node(std::string_view path) { return Store().Node(path); }
const Template& LoadTemplate(std::string_view path) { return Store().LoadTemplate(path); }
Record& LoadRecord(std::string_view path) { return Store().LoadRecord(path); }

// The class named as found is the record's actual one, since `typeid` looks through the reference
// to a polymorphic base.
void FailRecordClass(const DataNode& where, const Record& record, const std::type_info& wanted) {
    where.Fail(fmt::format("expected a {}, not a {}", TypeName(wanted), TypeName(typeid(record))));
}

std::vector<std::string> ListFiles(std::string_view folder) {
    const std::filesystem::path data = Store().DataFolder();
    std::vector<std::string> paths;
    std::error_code noSuchFolder;
    // With the error code, a folder that is not there gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder, noSuchFolder)) {
        if (entry.path().extension() != ".yaml") continue;
        paths.push_back(entry.path().lexically_relative(data).replace_extension().generic_string());
    }
    // Directories are walked in no set order, so sorting keeps the result the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> ListRecords(std::string_view folderOrFile) {
    std::vector<std::string> files = ListFiles(folderOrFile);
    // A folder and a file may share a name, and then both are searched, the file last.
    if (Exists(folderOrFile)) files.emplace_back(folderOrFile);
    std::vector<std::string> paths;
    for (const std::string& file : files) CollectRecords(Node(file), file, paths);
    return paths;
}

std::string ReadText(std::string_view fileName) { return Store().ReadText(fileName); }
std::filesystem::path BakedFile(std::string_view fileName) {
    // A copy of the data may have its art baked beside it; what it has not baked is the program's.
    std::filesystem::path own = Store().DataFolder().parent_path() / "baked" / fileName;
    if (std::filesystem::exists(own)) return own;
    // Returned without a check, so the file may be missing here.
    return Store().ProgramFolder() / "baked" / fileName;
}
void Define(std::string path, std::string_view yaml) { Store().Define(std::move(path), yaml); }

}  // namespace Assets
}  // namespace duskar
