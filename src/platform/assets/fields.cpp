/*
 * Fills C++ objects from data nodes. `FieldTable::Read` looks up each key of a map in the table a
 * class described and calls that field's reader, which ends in a `Decode` overload or a setter.
 * Without a `DataErrorCollector` open, the first mistake ends the whole read as an exception. With
 * one open, each mistake is reported where it occurs, and a `ReportedDataError` then tells the
 * levels above that something failed without being reported again. The static `open` pointer is
 * the state that links the two.
 */
#include "platform/assets/fields.h"

#include <fmt/format.h>

#include "platform/assets/asset_store.h"

namespace duskar {
namespace {

/// The last one listed wins, so that a class can describe anew what its base did.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Info& info) { return name == info.name; });
    return found == list.rend() ? nullptr : &*found;
}

/// Reads between `least` and all of a vector's numbers from a list, or one number for all.
template <class Vector>
void DecodeVector(const DataNode& node, Vector& out, int least) {
    using Number = typename Vector::value_type;
    if (node.IsScalar()) {
        out = Vector(Decoded<Number>(node));
        return;
    }
    // Null has no items, so it counts as 0 and fails the check below.
    const int count = static_cast<int>(node.Items().size());
    if (count < least || count > Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    // Clears the numbers a short list leaves out: `[1, 2]` read into a `Vec3` gives (1, 2, 0).
    out = Vector(0);
    for (int i = 0; i < count; ++i) out[i] = Decoded<Number>(node.Items()[i]);
}

}  // namespace

void* Upcast::operator()(void* self) const {
    // Runs from the most derived class outwards, one base at a time. Each step is a typed cast
    // that may shift the address, as with a second base class, so the steps can be neither skipped
    // nor reordered.
    for (const auto step : steps) self = step(self);
    return self;
}

DataErrorCollector::DataErrorCollector(std::function<void(const DataError&)> report) : _report(std::move(report)) {
    // Throwing before `open` is set leaves the earlier collector in place, as the destructor does
    // not run for an object whose constructor threw.
    if (open) throw std::logic_error("a data error collector is open already");
    open = this;
}

DataErrorCollector::~DataErrorCollector() { open = nullptr; }

bool DataErrorCollector::Collect(const std::function<void()>& read, std::string& firstMistake) {
    // `ReadOn` comes here only while `open` is set. `ReportedDataError` must be caught first: it
    // is a `DataError` too, and would otherwise be reported again at each level on the way out.
    try {
        read();
        return false;
    } catch (const ReportedDataError& reported) {
        if (firstMistake.empty()) firstMistake = reported.what();
    } catch (const DataError& mistake) {
        open->_report(mistake);
        if (firstMistake.empty()) firstMistake = mistake.what();
    }
    return true;
}

void ReadItems(const DataNode& list, const std::function<void(const DataNode&)>& read) {
    std::string firstMistake;
    bool failed = false;
    for (const DataNode& item : list.Items()) {
        // `|=` always runs the right side, so reading goes on after a failure; `||` would skip the
        // remaining items.
        failed |= DataErrorCollector::ReadOn(
            [&] {
                try {
                    read(item);
                } catch (const DataError&) {
                    throw;
                } catch (const std::exception& exception) {
                    // An exception of another kind, such as one from a setter, knows nothing of
                    // the data, so it is turned into a `DataError` with the item's place.
                    item.Fail(exception.what());
                }
            },
            firstMistake);
    }
    // Reached only with a collector open, since otherwise the first mistake has already left the
    // loop.
    if (failed) throw ReportedDataError(firstMistake);
}

const FieldInfo* FieldTable::FindField(std::string_view name) const { return FindNamed(fields, name); }
const ActionInfo* FieldTable::FindAction(std::string_view name) const { return FindNamed(actions, name); }

void FieldTable::Read(void* self, const DataNode& map, const LoadContext& context, std::string_view ownKey) const {
    std::string firstMistake;
    bool failed = false;
    for (const DataNode& entry : map.Entries()) {
        if (entry.Key() == ownKey) continue;
        failed |= DataErrorCollector::ReadOn(
            [&] {
                const FieldInfo* field = FindField(entry.Key());
                if (!field) entry.Fail("unknown key");
                // `speed:` with nothing after it is present but Null. That fails for a required
                // field, while an optional one leaves the matter to its decoder.
                if (field->required && entry.IsNull()) entry.Fail("needs a value");
                try {
                    field->Read(self, entry, context);
                } catch (const DataError&) {
                    throw;
                } catch (const std::exception& exception) {
                    entry.Fail(exception.what());
                }
            },
            firstMistake);
    }
    for (const FieldInfo& field : fields) {
        // A name may be listed by both a base and a derived class. The last listing decides, so a
        // derived class can make a base's required field optional.
        if (field.required && !map.Find(field.name) && FindField(field.name)->required) {
            failed |= DataErrorCollector::ReadOn([&] { map.Fail(fmt::format("\"{}\" is missing", field.name)); },
                                                 firstMistake);
        }
    }
    if (failed) throw ReportedDataError(firstMistake);
}

void Decode(const DataNode& node, bool& out, const LoadContext&) { out = node.Bool(); }
void Decode(const DataNode& node, int& out, const LoadContext&) { out = node.Int(); }
void Decode(const DataNode& node, float& out, const LoadContext&) { out = node.Float(); }
void Decode(const DataNode& node, std::string& out, const LoadContext&) { out = node.IsNull() ? "" : node.Text(); }
void Decode(const DataNode& node, Vec2& out, const LoadContext&) { DecodeVector(node, out, 2); }
void Decode(const DataNode& node, Vec2Int& out, const LoadContext&) { DecodeVector(node, out, 2); }
void Decode(const DataNode& node, Vec3& out, const LoadContext&) { DecodeVector(node, out, 2); }
void Decode(const DataNode& node, Vec4& out, const LoadContext&) { DecodeVector(node, out, 4); }
void Decode(const DataNode& node, DataNode& out, const LoadContext&) { out = node; }

void Decode(const DataNode& node, Color& out, const LoadContext&) {
    if (node.IsList()) {
        Vec4 channels;
        DecodeVector(node, channels, 3);
        // Three numbers leave `w` at 0, so alpha is set to 1 instead: `[1, 0.5, 0]` becomes (1,
        // 0.5, 0, 1).
        out = {channels.x, channels.y, channels.z, node.Items().size() == 4 ? channels.w : 1};
        return;
    }
    const std::optional<Color> color = node.IsScalar() ? Color::FromHex(node.Text()) : std::nullopt;
    // The message mentions quotes because YAML takes an unquoted # after a space as the start of a
    // comment, which leaves the value Null.
    if (!color) node.Fail("expected a colour such as \"#ff8800\", in quotes");
    out = *color;
}

void Decode(const DataNode& node, Layer& out, const LoadContext&) {
    if (std::ranges::count(Layer::Names(), node.Text()) == 0) node.Fail("no layer is named " + node.Text());
    out = Layer::Named(node.Text());
}

void Decode(const DataNode& node, LayerMask& out, const LoadContext&) {
    if (node.IsScalar()) {
        out = node.Text() == "all" ? LayerMask::All() : LayerMask::Of(Decoded<Layer>(node));
        return;
    }
    out = {};
    // Each item is read as a mask of its own, so "all" works inside a list too. Null or an empty
    // list gives the empty mask.
    for (const DataNode& item : node.Items()) out = out | Decoded<LayerMask>(item);
}

void Decode(const DataNode& node, const Template*& out, const LoadContext&) {
    AssetStore& store = System::Get<AssetStore>();
    out = node.IsNull()  ? nullptr
          : node.IsMap() ? &store.InlineTemplate(node)
                         : &store.LoadTemplate(store.CheckedPath(node));
}

namespace decode_detail {

int Enum(const DataNode& node, std::span<const EnumMember> members, bool flags) {
    if (flags && !node.IsScalar()) {
        int bits = 0;
        // Members with the values 1 and 4 combine to 5. Items are read with `flags` off, so a list
        // inside the list fails; Null gives 0.
        for (const DataNode& item : node.Items()) bits |= Enum(item, members, false);
        return bits;
    }
    const auto found = std::ranges::find(members, node.Text(), &EnumMember::name);
    if (found != members.end()) return found->value;

    std::string choices;
    for (const EnumMember& member : members) choices += fmt::format(" {}", member.name);
    node.Fail(fmt::format("\"{}\" is none of:{}", node.Text(), choices));
}

Record* FindRecord(const DataNode& node, const std::type_info& wanted) {
    AssetStore& store = System::Get<AssetStore>();
    if (node.IsNull()) return nullptr;
    // `wanted` goes along only for a record written in place. For one loaded by path, the `Decode`
    // template that calls this checks the class.
    return node.IsMap() ? &store.InlineRecord(node, wanted) : &store.LoadRecord(store.CheckedPath(node));
}

}  // namespace decode_detail
}  // namespace duskar
