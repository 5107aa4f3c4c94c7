#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/nrbf/wire.h"

namespace duskar::nrbf {

/// What a stream holds, as inert data: no class is built from a name found in it. It points into the stream's bytes.
class ObjectGraph {
public:
    /// Parsing stops with an error beyond this many members and elements, which a run of nulls can claim cheaply.
    static constexpr std::size_t MAX_SLOTS = 1 << 19;

    struct Reference {
        std::int32_t id;
    };
    /// A primitive of a kind that no record of ours has.
    struct OtherPrimitive {};
    using Slot = std::variant<std::monostate, bool, std::int32_t, float, OtherPrimitive, Reference>;

    struct ClassLayout {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Primitive> memberPrimitives;  ///< `None` for a member that is a record of its own.
    };

    struct Node {
        enum class Kind { String, Object, Array };

        Kind kind;
        std::string_view text;
        const ClassLayout* layout = nullptr;
        std::vector<Slot> slots;
    };

    /// Throws `DamagedDataError` unless `stream` starts with one whole message.
    explicit ObjectGraph(ByteView stream);

    const Node& Root() const { return At({_rootId}); }
    const Node& At(Reference reference) const;

private:
    class Parser;

    std::int32_t _rootId = 0;
    std::deque<ClassLayout> _layouts;
    std::unordered_map<std::int32_t, Node> _nodes;
};

}  // namespace duskar::nrbf
