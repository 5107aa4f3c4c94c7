/*
 * Lays one data tree over another and returns a new one, leaving both inputs as they were. `Merge`
 * matches map entries by key, `MergeChildren` matches the items of a "children" list by name, and
 * the two call each other down the tree. Values taken over unchanged keep their own file and line,
 * so later mistakes point to the right source.
 */
#include "platform/assets/merge.h"

#include <algorithm>

namespace duskar {
namespace {

DataNode WithEntry(const DataNode& map, const DataNode& entry) { return Merge(map, map.WithEntries({entry})); }

std::string NameOf(const DataNode& object) {
    const DataNode* name = object.Find("name");
    return name ? name->Text() : "";
}

DataNode MergeChildren(const DataNode& base, const DataNode& overrides) {
    std::vector<DataNode> children = base.Items();
    // Only children from the base can be matched, so two new ones of the same name both stay. Kept
    // as a count because `push_back` may invalidate iterators.
    const auto inheritedCount = std::ssize(children);
    for (const DataNode& child : overrides.Items()) {
        const std::string path = NameOf(child);
        const std::string first = path.substr(0, path.find('/'));
        const auto inheritedEnd = children.begin() + inheritedCount;
        const auto inherited = std::ranges::find(children.begin(), inheritedEnd, first, NameOf);

        if (inherited == inheritedEnd || path.empty()) {
            children.push_back(child);  // an unmatched path is reported when the object is built
        } else if (first == path) {
            *inherited = Merge(*inherited, child);
        } else {
            // Peels one name off the path: "Body/Arm/Hand" becomes a child "Arm/Hand" in a
            // one-item list merged into "Body", where the next round looks for "Arm".
            const DataNode deeper = WithEntry(child, child["name"].WithText(path.substr(first.size() + 1)));
            *inherited = WithEntry(*inherited, overrides.WithItems({deeper}));
        }
    }
    return overrides.WithItems(std::move(children));
}

}  // namespace

DataNode Merge(const DataNode& base, const DataNode& overrides) {
    const bool ofComponents = base.Key() == "components";
    std::vector<DataNode> entries = base.Entries();
    for (const DataNode& entry : overrides.Entries()) {
        // An overridden entry keeps its place in the base's order and new ones go to the end.
        // Components always merge, so one with nothing after its key keeps all it inherits;
        // elsewhere a list, a scalar or a map with "use" replaces the old value whole.
        const auto inherited = std::ranges::find(entries, entry.Key(), &DataNode::Key);
        if (inherited == entries.end()) {
            entries.push_back(entry);
        } else if (ofComponents && entry.IsScalar() && entry.Text() == "remove") {
            entries.erase(inherited);
        } else if (entry.Key() == "children") {
            *inherited = MergeChildren(*inherited, entry);
        } else if (ofComponents || (inherited->IsMap() && entry.IsMap() && !entry.Find("use"))) {
            *inherited = Merge(*inherited, entry);
        } else {
            *inherited = entry;
        }
    }
    return overrides.WithEntries(std::move(entries));
}

}  // namespace duskar
