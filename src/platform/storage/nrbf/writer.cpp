/*
 * Turns a tree of values and its type into an NRBF stream. `WriteMessage` puts the header, the
 * library and the root, then works off a queue whose entries each write one object and may add
 * more. Ids from a single counter tie the stream together: a reference carries the id that its
 * queued object will have, and repeated classes and strings point back at their first appearance.
 * Queued entries refer to the caller's type and values, which must stay unchanged until the
 * message is done.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <queue>

#include <fmt/format.h>

#include "platform/storage/nrbf/nrbf.h"
#include "platform/storage/nrbf/wire.h"

namespace duskar::nrbf {
namespace {

using Kind = Type::Kind;

constexpr const char* GAME_LIBRARY = "Duskar, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Used only inside the names of lists. Records of system classes carry no library id, so no
// `Library` record announces this one.
constexpr const char* SYSTEM_LIBRARY = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::int32_t ROOT_ID = 1;
// Objects and the library share one range of ids, so `_nextId` starts right after this.
constexpr std::int32_t GAME_LIBRARY_ID = 2;
constexpr std::int32_t NO_HEADERS = -1;
constexpr std::size_t MIN_LIST_CAPACITY = 4;

// `None` means that the value is not written as bare bytes.
Primitive PrimitiveOf(const Type& type) {
    switch (type.kind) {
        case Kind::Bool: return Primitive::Boolean;
        case Kind::Int: return Primitive::Int32;
        case Kind::Float: return Primitive::Single;
        default: return Primitive::None;
    }
}

bool IsPrimitive(const Type& type) { return PrimitiveOf(type) != Primitive::None; }

// An array goes with its element, but a list is a system class even when it holds game types.
bool IsGameType(const Type& type) {
    if (type.kind == Kind::Array) return IsGameType(type.Element());
    return type.kind == Kind::Class || type.kind == Kind::ValueClass;
}

std::string NameOf(const Type& type) {
    switch (type.kind) {
        case Kind::Bool: return "System.Boolean";
        case Kind::Int: return "System.Int32";
        case Kind::Float: return "System.Single";
        case Kind::String: return "System.String";
        case Kind::Array: return NameOf(type.Element()) + "[]";
        case Kind::List:
            // The name of a list includes its element's library: for a list of Int, the brackets
            // hold System.Int32 and the system library.
            return fmt::format("{}[[{}, {}]]", LIST_CLASS, NameOf(type.Element()),
                               IsGameType(type.Element()) ? GAME_LIBRARY : SYSTEM_LIBRARY);
        default: return type.name;
    }
}

TypeTag TagOf(const Type& type) {
    if (IsPrimitive(type)) return TypeTag::Primitive;
    if (type.kind == Kind::String) return TypeTag::String;
    // The two array checks must precede the last line, which would tag these arrays as system
    // classes.
    if (type.kind == Kind::Array && IsPrimitive(type.Element())) return TypeTag::PrimitiveArray;
    if (type.kind == Kind::Array && type.Element().kind == Kind::String) return TypeTag::StringArray;
    return IsGameType(type) ? TypeTag::Class : TypeTag::SystemClass;
}

/// Writes objects breadth first: a member holds only a reference, and the object follows when its turn comes.
class Writer {
public:
    Bytes WriteMessage(const Type& type, const Value& root) {
        Put(RecordTag::Header, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        Put(RecordTag::Library, GAME_LIBRARY_ID);
        PutString(GAME_LIBRARY);
        PutObject(ROOT_ID, type, std::get<Values>(root.content));
        // An entry is popped only after it has run, as it must stay alive meanwhile. Those it adds
        // do not move it, since the underlying deque grows at the end.
        for (; !_waiting.empty(); _waiting.pop()) _waiting.front()();
        Put(RecordTag::End);
        return std::move(_stream);
    }

private:
    // Each argument goes out in order, as wide as its C++ type. Casts and variable types at the
    // calls therefore decide the format: a count must be 32 bits and a tag one byte.
    template <class... T>
    void Put(T... values) {
        (std::copy_n(reinterpret_cast<const std::uint8_t*>(&values), sizeof values, std::back_inserter(_stream)), ...);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    void PutString(std::string_view text) {
        std::size_t length = text.size();
        // The cast keeps the low eight bits: 300 is 0x12C, which gives 0xAC and, after the shift,
        // 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        std::ranges::copy(text, std::back_inserter(_stream));
    }

    void PutTypeDetails(const Type& type) {
        switch (TagOf(type)) {
            case TypeTag::Primitive: Put(PrimitiveOf(type)); break;
            case TypeTag::PrimitiveArray: Put(PrimitiveOf(type.Element())); break;
            case TypeTag::SystemClass: PutString(NameOf(type)); break;
            case TypeTag::Class:
                PutString(NameOf(type));
                Put(GAME_LIBRARY_ID);
                break;
            default: break;
        }
    }

    /// Only the first object of a class describes it; the others point at that one.
    void PutClass(std::int32_t id, const Type& type, const std::vector<Member>& members) {
        // The id is noted when an object is written and not when it is queued, so the description
        // precedes the objects that point at it. Types that share a name must have the same
        // members.
        const auto [first, isFirst] = _classIds.try_emplace(NameOf(type), id);
        if (!isFirst) return Put(RecordTag::ClassWithId, id, first->second);

        Put(IsGameType(type) ? RecordTag::ClassWithMembersAndTypes : RecordTag::SystemClassWithMembersAndTypes, id);
        PutString(first->first);
        PutCount(members.size());
        // Three passes, because the format groups all names, then all tags, then all details.
        for (const Member& member : members) PutString(member.name);
        for (const Member& member : members) Put(TagOf(member.type));
        for (const Member& member : members) PutTypeDetails(member.type);
        if (IsGameType(type)) Put(GAME_LIBRARY_ID);
    }

    // `members` needs one value for each member of the type, in its order, because the values are
    // written without names.
    void PutObject(std::int32_t id, const Type& type, const Values& members) {
        PutClass(id, type, type.members);
        for (std::size_t i = 0; i < members.size(); ++i) PutValue(type.members[i].type, members[i]);
    }

    /// Writes the list as it would be had its elements been added one by one, spare room included.
    void PutList(std::int32_t id, const Type& type, const Values& elements) {
        const Type items{Kind::Array, {}, type.members};
        PutClass(id, type, {{LIST_ITEMS, items}, {LIST_SIZE, {Kind::Int}}, {LIST_VERSION, {Kind::Int}}});
        const bool hasRoom = !elements.empty() && type.Element().kind != Kind::ValueClass;
        const std::size_t size = elements.size();
        // Five elements get a capacity of 8, two get 4 and none get 0. Spare slots of anything but
        // primitives are written as nulls, which a value class cannot be, so its array has no room
        // to spare.
        const std::size_t capacity = hasRoom ? std::bit_ceil(std::max(size, MIN_LIST_CAPACITY)) : size;
        // `type` and `elements` belong to the caller's trees and outlive this call, but `capacity`
        // is a local and must be copied.
        PutLater([&, capacity](std::int32_t arrayId) { PutArray(arrayId, type.Element(), elements, capacity); });
        PutCount(size);
        // The version equals the size: one change for each element added.
        PutCount(size);
    }

    // `length` must be at least the number of elements, as the spare room is their unsigned
    // difference.
    void PutArray(std::int32_t id, const Type& element, const Values& elements, std::size_t length) {
        const auto count = static_cast<std::int32_t>(length);
        if (IsPrimitive(element)) {
            Put(RecordTag::PrimitiveArray, id, count, PrimitiveOf(element));
        } else if (element.kind == Kind::String) {
            Put(RecordTag::StringArray, id, count);
        } else {
            const std::int32_t rank = 1;
            Put(RecordTag::Array, id, ArrayShape::Single, rank, count, TagOf(element));
            PutTypeDetails(element);
        }
        for (const Value& value : elements) PutValue(element, value);
        PutSpareRoom(element, length - elements.size());
    }

    void PutSpareRoom(const Type& element, std::size_t count) {
        if (IsPrimitive(element)) {
            // The added bytes are zero, which reads as false, 0 or 0.0.
            _stream.resize(_stream.size() + count * (element.kind == Kind::Bool ? 1 : 4));
        } else if (count > UINT8_MAX) {
            // A short run has a single byte for its count. A list of 600 strings has 1024 - 600 =
            // 424 spare slots and needs the long form; one of 300 has 212 and does not.
            Put(RecordTag::LongNullRun, static_cast<std::int32_t>(count));
        } else if (count > 1) {
            Put(RecordTag::ShortNullRun, static_cast<std::uint8_t>(count));
        } else if (count == 1) {
            Put(RecordTag::Null);
        }
    }

    void PutText(const std::string& text) {
        // The id is used up only when the text is new. The first use writes the string in place,
        // and equal texts after it become references.
        const auto [first, isFirst] = _stringIds.try_emplace(text, _nextId);
        if (!isFirst) return Put(RecordTag::Reference, first->second);
        Put(RecordTag::String, _nextId++);
        PutString(text);
    }

    void PutLater(std::function<void(std::int32_t)> putObject) {
        // Taken now, so that the reference can be written before its object.
        const std::int32_t id = _nextId++;
        Put(RecordTag::Reference, id);
        _waiting.push([putObject = std::move(putObject), id] { putObject(id); });
    }

    void PutValue(const Type& type, const Value& value) {
        if (value.IsNull()) return Put(RecordTag::Null);
        // Null for primitives and strings, which do not use it. The lambdas copy the pointer,
        // because this local is gone when they run.
        const Values* parts = std::get_if<Values>(&value.content);
        switch (type.kind) {
            case Kind::Bool: return Put(std::get<bool>(value.content));
            case Kind::Int: return Put(std::get<std::int32_t>(value.content));
            case Kind::Float: return Put(std::get<float>(value.content));
            case Kind::String: return PutText(std::get<std::string>(value.content));
            // An object that nothing may refer to has a negative id.
            case Kind::ValueClass: return PutObject(-_nextId++, type, *parts);
            case Kind::Class: return PutLater([&, parts](std::int32_t id) { PutObject(id, type, *parts); });
            case Kind::List: return PutLater([&, parts](std::int32_t id) { PutList(id, type, *parts); });
            case Kind::Array:
                return PutLater([&, parts](std::int32_t id) { PutArray(id, type.Element(), *parts, parts->size()); });
        }
    }

    Bytes _stream;
    std::int32_t _nextId = GAME_LIBRARY_ID + 1;
    std::queue<std::function<void()>> _waiting;
    std::map<std::string, std::int32_t> _classIds;
    std::map<std::string, std::int32_t> _stringIds;
};

}  // namespace

// A writer serves a single message: its buffer is moved out, and the classes and strings it
// remembers belong to that stream.
Bytes Write(const Type& type, const Value& root) { return Writer().WriteMessage(type, root); }

}  // namespace duskar::nrbf
