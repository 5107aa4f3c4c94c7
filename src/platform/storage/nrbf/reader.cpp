/*
 * Turns a parsed graph into a tree of values, led by the expected type and not by what the stream
 * claims to hold. `Read` parses the stream, checks the root's class and lets the builder descend
 * from there, finding members by name and following references where the type asks for a string,
 * an object or an array. The recursion goes no deeper than the type, so a cycle in the graph
 * cannot trap it. Strings are copied, so the result needs neither the graph nor the stream.
 */
#include <algorithm>

#include "platform/storage/nrbf/nrbf.h"
#include "platform/storage/nrbf/object_graph.h"

namespace duskar::nrbf {
namespace {

using Node = ObjectGraph::Node;
using Slot = ObjectGraph::Slot;

[[noreturn]] void WrongType() { throw DamagedDataError("a member is of the wrong type"); }

template <class T>
T As(const Slot& slot) {
    // Nothing is converted: an integer where the type wants a float is an error.
    if (!std::holds_alternative<T>(slot)) WrongType();
    return std::get<T>(slot);
}

/// Null when the object has no such member.
Slot MemberOf(const Node& object, std::string_view name, std::string_view otherName = {}) {
    const auto& names = object.layout->memberNames;
    // The current name wins when the object has both. The slots run parallel to the names, so the
    // position found serves for both.
    auto found = std::ranges::find(names, name);
    if (found == names.end() && !otherName.empty()) found = std::ranges::find(names, otherName);
    return found == names.end() ? Slot{} : object.slots[found - names.begin()];
}

/// Copies out of a graph the tree that a type describes.
class TreeBuilder {
public:
    explicit TreeBuilder(const ObjectGraph& graph) : _graph(graph) {}

    Value BuildObject(const Type& type, const Node& object) {
        if (object.layout->name != type.name) WrongType();
        Values members;
        for (const Member& member : type.members) {
            members.push_back(Build(member.type, MemberOf(object, member.name, member.otherName)));
        }
        return {std::move(members)};
    }

private:
    Value Build(const Type& type, const Slot& slot) {
        Spend(sizeof(Value));
        // A null is accepted for every kind, primitives included, which is how a missing member
        // gets through.
        if (std::holds_alternative<std::monostate>(slot)) return {};
        switch (type.kind) {
            case Type::Kind::Bool: return {As<bool>(slot)};
            case Type::Kind::Int: return {As<std::int32_t>(slot)};
            case Type::Kind::Float: return {As<float>(slot)};
            case Type::Kind::String: return BuildString(Follow(slot, Node::Kind::String).text);
            case Type::Kind::Class:
            case Type::Kind::ValueClass: return BuildObject(type, Follow(slot, Node::Kind::Object));
            case Type::Kind::List: return BuildElements(type.Element(), ItemsOf(Follow(slot, Node::Kind::Object)));
            case Type::Kind::Array: return BuildElements(type.Element(), Follow(slot, Node::Kind::Array).slots);
        }
        WrongType();
    }

    Value BuildString(std::string_view text) {
        Spend(text.size());
        return {std::string(text)};
    }

    Value BuildElements(const Type& type, std::span<const Slot> slots) {
        Values elements;
        for (const Slot& slot : slots) elements.push_back(Build(type, slot));
        return {std::move(elements)};
    }

    std::span<const Slot> ItemsOf(const Node& list) const {
        // The full name goes on with the element's type and library, so only its start is
        // compared.
        if (!list.layout->name.starts_with(LIST_CLASS)) WrongType();
        const std::span<const Slot> items = Follow(MemberOf(list, LIST_ITEMS), Node::Kind::Array).slots;
        const std::int32_t size = As<std::int32_t>(MemberOf(list, LIST_SIZE));
        // An array of 8 slots with a size of 5 yields the first 5; the others are spare room.
        if (size < 0 || size > std::ssize(items)) throw DamagedDataError("a list is longer than its array");
        return items.first(size);
    }

    const Node& Follow(const Slot& slot, Node::Kind kind) const {
        const Node& node = _graph.At(As<ObjectGraph::Reference>(slot));
        if (node.kind != kind) WrongType();
        return node;
    }

    /// An object is copied once for each reference to it, so a small stream could unfold into a huge tree.
    void Spend(std::size_t bytes) {
        if (bytes > _bytesLeft) throw DamagedDataError("it holds too many values");
        _bytesLeft -= bytes;
    }

    const ObjectGraph& _graph;
    std::size_t _bytesLeft = MAX_STORED_BYTES;
};

}  // namespace

std::optional<Value> Read(const Type& type, ByteView stream) {
    const ObjectGraph graph(stream);
    const Node& root = graph.Root();
    // Another class at the root is an ordinary answer, whereas a wrong class further down throws.
    if (root.kind != Node::Kind::Object || root.layout->name != type.name) return std::nullopt;
    return TreeBuilder(graph).BuildObject(type, root);
}

}  // namespace duskar::nrbf
