#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/files.h"

/// The MS-NRBF stream format, over plain trees of values. platform/storage/saved_record.h maps classes onto those.
namespace duskar::nrbf {

struct Member;

/// The shape of a value. It is a finite tree, so nothing read through it can be cyclic or deep.
struct Type {
    enum class Kind {
        Bool,
        Int,
        Float,
        String,
        Class,
        ValueClass,  ///< Written in place and not by reference. An enumeration is one with a single member.
        List,
        Array
    };

    Kind kind = Kind::Class;
    std::string name;             ///< Of a class.
    std::vector<Member> members;  ///< Of a class. A list or an array has one, without a name: its element.

    const Type& Element() const;
};

struct Member {
    std::string name;
    Type type;
    std::string otherName;  ///< Accepted too when reading.
};

inline const Type& Type::Element() const { return members.front().type; }

struct Value;

/// The members of a class in its type's order, or the elements of a list or an array.
using Values = std::vector<Value>;

/// Holds `std::monostate` for a null, and for a member that the stream lacks.
struct Value {
    std::variant<std::monostate, bool, std::int32_t, float, std::string, Values> content;

    bool IsNull() const { return content.index() == 0; }
};

/// `root` must have the shape of `type`, which is a class.
Bytes Write(const Type& type, const Value& root);

/// The stream's root object, shaped as `type`; nothing when the root is of another class. Members are matched by name
/// and unknown ones ignored. Any stream may be given: a bad one throws `DamagedDataError`, within bounded memory.
std::optional<Value> Read(const Type& type, ByteView stream);

}  // namespace duskar::nrbf
