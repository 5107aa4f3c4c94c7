/*
 * Parses an NRBF stream in one forward pass into a flat table of nodes keyed by object id. Nested
 * records are parsed recursively, but the parent's slot gets only a reference, so shared and
 * cyclic objects need no special care. Class descriptions are kept apart, for later objects that
 * name an earlier id. Names and texts are views into the stream, whose bytes must outlive the
 * graph.
 */
#include "platform/storage/nrbf/object_graph.h"

#include <algorithm>
#include <cstring>

namespace duskar::nrbf {
namespace {

// Each level of nesting is several nested calls, so this bounds the use of the call stack. The
// outermost records are at depth 0.
constexpr int MAX_DEPTH = 32;
constexpr std::size_t MAX_MEMBERS = 256;
constexpr std::size_t MAX_RANK = 32;

void Require(bool condition, const char* problem) {
    if (!condition) throw DamagedDataError(problem);
}

}  // namespace

class ObjectGraph::Parser {
public:
    Parser(ObjectGraph& graph, ByteView stream) : _graph(graph), _rest(stream) {}

    void ParseMessage() {
        Require(Next<RecordTag>() == RecordTag::Header, "not a saved record");
        _graph._rootId = Next<std::int32_t>();
        Next<std::int32_t>();  // The id of the message's headers, which only remote calls have.
        Require(Next<std::int32_t>() == MAJOR_VERSION && Next<std::int32_t>() == MINOR_VERSION, "unknown version");

        // `ParseNode` has already entered the object in the graph, so the reference that it
        // returns is not needed here. The root may be any of these objects.
        for (RecordTag tag = NextTag(); tag != RecordTag::End; tag = NextTag()) ParseNode(tag, 0);
    }

private:
    // All reading ends up here, so this one check keeps it within the stream.
    ByteView Take(std::size_t count) {
        Require(count <= _rest.size(), "it ends too early");
        const ByteView taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    template <class T>
    T Next() {
        T value;
        // The stream aligns nothing, so the bytes are copied and not read through a cast pointer.
        // An unknown code in an enumeration is still a well-defined value, because the underlying
        // type is fixed; the switches turn it down.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t NextCount(std::size_t limit) {
        // Read as unsigned, so a count of -1 becomes 4294967295 and fails the check.
        const std::size_t count = Next<std::uint32_t>();
        Require(count <= limit, "a count is out of range");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string_view NextString() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift < 32, "a string's length is out of range");
            const std::uint64_t byte = Next<std::uint8_t>();
            // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. Up to five bytes are accepted, which
            // carry 35 bits, hence the 64-bit sum.
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) break;
        }
        const ByteView text = Take(length);
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

    /// Library records may come before any other, and say nothing that matters here.
    RecordTag NextTag() {
        while (true) {
            const auto tag = Next<RecordTag>();
            if (tag != RecordTag::Library) return tag;
            Next<std::int32_t>();
            NextString();
        }
    }

    Primitive NextPrimitiveType() {
        const auto type = Next<Primitive>();
        // Zero would pass for `None`, which in this parser marks a value that is a record of its
        // own, and the bytes that follow would be misread.
        Require(type != Primitive::None, "unknown primitive type");
        return type;
    }

    /// Reads what follows a type tag. All that the values' encoding depends on is whether they are bare primitives.
    Primitive NextTypeDetails(TypeTag tag) {
        switch (tag) {
            case TypeTag::Primitive: return NextPrimitiveType();
            case TypeTag::PrimitiveArray: NextPrimitiveType(); break;
            case TypeTag::SystemClass: NextString(); break;
            case TypeTag::Class:
                NextString();
                Next<std::int32_t>();
                break;
            case TypeTag::String:
            case TypeTag::Object:
            case TypeTag::ObjectArray:
            case TypeTag::StringArray: break;
            default: throw DamagedDataError("unknown member type");
        }
        return Primitive::None;
    }

    // Keeps the three kinds that a `Value` can hold. The others are stepped over by their exact
    // width, since being one byte off would garble all that follows. A character that starts with
    // 0xE2 has three leading ones, so two more bytes are skipped.
    Slot NextPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return Next<std::uint8_t>() != 0;
            case Primitive::Int32: return Next<std::int32_t>();
            case Primitive::Single: return Next<float>();
            case Primitive::Byte:
            case Primitive::SByte: Take(1); break;
            case Primitive::Int16:
            case Primitive::UInt16: Take(2); break;
            case Primitive::UInt32: Take(4); break;
            case Primitive::Double:
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: Take(8); break;
            case Primitive::Decimal: NextString(); break;
            // One UTF-8 character, whose first byte tells its length.
            case Primitive::Char: Take(std::max(std::countl_one(Next<std::uint8_t>()) - 1, 0)); break;
            default: throw DamagedDataError("unknown primitive type");
        }
        return OtherPrimitive{};
    }

    // One budget serves the whole stream, and it is charged before the values are stored.
    // `ParseNode` charges for the node itself too, so objects without members are not free.
    void Spend(std::size_t slots) {
        Require(slots <= _slotsLeft, "it holds too many values");
        _slotsLeft -= slots;
    }

    const ClassLayout& ParseLayout(std::int32_t id, bool hasLibrary) {
        // A deque does not move its elements when it grows at the end, so the pointers held by
        // `_layoutsById` and by the nodes stay valid.
        ClassLayout& layout = _graph._layouts.emplace_back();
        layout.name = NextString();
        layout.memberNames.resize(NextCount(MAX_MEMBERS));
        for (std::string_view& name : layout.memberNames) name = NextString();
        // The tags of all members come first and their details follow in the same order. Taking
        // the tags as a block leaves `_rest` at the first of the details.
        for (const std::uint8_t tag : Take(layout.memberNames.size())) {
            layout.memberPrimitives.push_back(NextTypeDetails(TypeTag{tag}));
        }
        if (hasLibrary) Next<std::int32_t>();
        // Done before the object's own members are parsed, so that a nested object of the same
        // class can already name this id.
        _layoutsById[id] = &layout;
        return layout;
    }

    const ClassLayout& ParseEarlierLayout() {
        // `ParseNode` has read the object's own id; this second one is that of an earlier object
        // with the same layout.
        const auto found = _layoutsById.find(Next<std::int32_t>());
        Require(found != _layoutsById.end(), "an object's class was never described");
        return *found->second;
    }

    /// Reads `count` members or elements; `primitiveAt` tells which of them are bare primitives.
    std::vector<Slot> ParseSlots(std::size_t count, auto primitiveAt, int depth) {
        Spend(count);
        std::vector<Slot> slots;
        while (slots.size() < count) {
            // A bare primitive has no record tag in front of it, so only its declared type tells
            // how to read it.
            if (const Primitive type = primitiveAt(slots.size()); type != Primitive::None) {
                slots.push_back(NextPrimitive(type));
                continue;
            }
            switch (const RecordTag tag = NextTag()) {
                case RecordTag::Null: slots.emplace_back(); break;
                // A run fills several slots at once and may overshoot `count`, which the check
                // after the loop catches. With 3 of 5 slots filled, a run of 2 completes them and
                // a run of 3 throws.
                case RecordTag::ShortNullRun: slots.resize(slots.size() + Next<std::uint8_t>()); break;
                case RecordTag::LongNullRun: slots.resize(slots.size() + NextCount(count)); break;
                case RecordTag::TypedPrimitive: slots.push_back(NextPrimitive(NextPrimitiveType())); break;
                case RecordTag::Reference: slots.emplace_back(Reference{Next<std::int32_t>()}); break;
                // The nested record becomes a node of its own and leaves a reference here, just as
                // an explicit `Reference` record does.
                default: slots.emplace_back(ParseNode(tag, depth + 1));
            }
        }
        Require(slots.size() == count, "a run of nulls is too long");
        return slots;
    }

    Node ParseObject(const ClassLayout& layout, int depth) {
        const auto primitiveAt = [&](std::size_t index) { return layout.memberPrimitives[index]; };
        return {Node::Kind::Object, {}, &layout, ParseSlots(layout.memberNames.size(), primitiveAt, depth)};
    }

    Node ParseElements(std::size_t count, Primitive type, int depth) {
        const auto primitiveAt = [type](std::size_t) { return type; };
        return {Node::Kind::Array, {}, nullptr, ParseSlots(count, primitiveAt, depth)};
    }

    Node ParseGeneralArray(int depth) {
        const auto shape = Next<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset, "unknown array shape");
        const std::size_t rank = NextCount(MAX_RANK);
        std::uint64_t count = 1;
        for (std::size_t dimension = 0; dimension < rank; ++dimension) {
            // Neither factor exceeds 2^19, so the product cannot overflow before it is checked. An
            // array of 3 by 4 becomes one flat run of 12 elements.
            count *= NextCount(MAX_SLOTS);
            Require(count <= MAX_SLOTS, "it holds too many values");
        }
        if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(std::int32_t));  // The lower bounds.
        return ParseElements(count, NextTypeDetails(Next<TypeTag>()), depth);
    }

    Node ParseContent(RecordTag tag, std::int32_t id, int depth) {
        switch (tag) {
            case RecordTag::String: return {Node::Kind::String, NextString()};
            case RecordTag::ClassWithId: return ParseObject(ParseEarlierLayout(), depth);
            case RecordTag::SystemClassWithMembersAndTypes: return ParseObject(ParseLayout(id, false), depth);
            case RecordTag::ClassWithMembersAndTypes: return ParseObject(ParseLayout(id, true), depth);
            case RecordTag::Array: return ParseGeneralArray(depth);
            case RecordTag::ObjectArray:
            case RecordTag::StringArray: return ParseElements(NextCount(MAX_SLOTS), Primitive::None, depth);
            case RecordTag::PrimitiveArray: {
                // Read in a statement of its own: the count precedes the type in the stream, but
                // the order in which a call's arguments are evaluated is unspecified.
                const std::size_t count = NextCount(MAX_SLOTS);
                return ParseElements(count, NextPrimitiveType(), depth);
            }
            default: throw DamagedDataError("unexpected kind of record");
        }
    }

    Reference ParseNode(RecordTag tag, int depth) {
        Require(depth <= MAX_DEPTH, "it is nested too deeply");
        Spend(1);
        const auto id = Next<std::int32_t>();
        // The node is entered only after its content, nested nodes included. References are not
        // resolved meanwhile, so they may point forwards, or back at an object that is still being
        // read.
        Require(_graph._nodes.emplace(id, ParseContent(tag, id, depth)).second, "two objects share an id");
        return {id};
    }

    ObjectGraph& _graph;
    ByteView _rest;
    std::size_t _slotsLeft = MAX_SLOTS;
    std::unordered_map<std::int32_t, const ClassLayout*> _layoutsById;
};

ObjectGraph::ObjectGraph(ByteView stream) { Parser(*this, stream).ParseMessage(); }

// An id is looked up only when it is followed, so a dangling reference in an ignored member does
// not make the stream unreadable.
const ObjectGraph::Node& ObjectGraph::At(Reference reference) const {
    const auto found = _nodes.find(reference.id);
    Require(found != _nodes.end(), "a reference leads nowhere");
    return found->second;
}

}  // namespace duskar::nrbf
