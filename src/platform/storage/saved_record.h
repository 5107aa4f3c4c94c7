#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/nrbf/nrbf.h"

namespace duskar {

namespace nrbf {

/// How a C++ type is stored: its `Shape()`, and its conversions to and from a value of that shape.
template <class T>
struct Codec;

}  // namespace nrbf

/// The members of a class that is saved to a file, in the order in which they are written. The class lists them once:
///
///     void BookWeaponData::DescribeSaved(SavedMembers<BookWeaponData>& members) {
///         members.OfClass("BookWeaponData");
///         members.Add("_weaponKey", &BookWeaponData::_weaponKey);
///         members.AddEnum("_bookWeaponType", &BookWeaponData::_bookWeaponType, "BookWeaponType");
///     }
///
/// A member is a bool, an int, a float, a string, another such class or a vector of one of these; one that may be
/// absent is wrapped in `optional` or `shared_ptr`. A class cannot contain itself. On reading, a member that is missing
/// or null keeps the value that the default constructor gave it, and null elements are dropped.
template <class T>
class SavedMembers {
public:
    void OfClass(std::string name) { _type.name = std::move(name); }

    /// For small records such as a colour, which are stored in place.
    void OfValueClass(std::string name) {
        OfClass(std::move(name));
        _type.kind = nrbf::Type::Kind::ValueClass;
    }

    /// A vector is stored as a list.
    template <class M>
    void Add(std::string name, M T::*member) {
        Bind(std::move(name), member, nrbf::Codec<M>::Shape());
    }

    template <class M>
    void AddArray(std::string name, std::vector<M> T::*member) {
        Add(std::move(name), member);
        _type.members.back().type.kind = nrbf::Type::Kind::Array;
    }

    /// The number read is not checked against the enumerators.
    template <class E>
    void AddEnum(std::string name, E T::*member, std::string enumName) {
        using Kind = nrbf::Type::Kind;
        Bind(std::move(name), member, {Kind::ValueClass, std::move(enumName), {{"value__", {Kind::Int}}}});
    }

    /// The member added last is also found under this name.
    void AlsoReadAs(std::string name) { _type.members.back().otherName = std::move(name); }

private:
    friend struct nrbf::Codec<T>;

    struct Accessor {
        std::function<nrbf::Value(const T&)> get;
        std::function<void(T&, const nrbf::Value&)> set;
    };

    SavedMembers() { T::DescribeSaved(*this); }

    template <class M>
    void Bind(std::string name, M T::*member, nrbf::Type type) {
        _type.members.push_back({std::move(name), std::move(type)});
        _accessors.push_back(
            {[member](const T& record) { return nrbf::Codec<M>::Pack(record.*member); },
             [member](T& record, const nrbf::Value& value) { record.*member = nrbf::Codec<M>::Unpack(value); }});
    }

    nrbf::Type _type;
    std::vector<Accessor> _accessors;
};

/// The record as an MS-NRBF stream.
template <class T>
Bytes WriteRecord(const T& record) {
    return nrbf::Write(nrbf::Codec<T>::Shape(), nrbf::Codec<T>::Pack(record));
}

/// The record in an MS-NRBF stream, or nothing when it is of another class. A bad stream throws `DamagedDataError`.
template <class T>
std::optional<T> ReadRecord(ByteView stream) {
    const std::optional<nrbf::Value> value = nrbf::Read(nrbf::Codec<T>::Shape(), stream);
    if (!value) return std::nullopt;
    return nrbf::Codec<T>::Unpack(*value);
}

namespace nrbf {

template <class T>
struct Codec {
    static const Type& Shape() { return Members()._type; }

    static Value Pack(const T& record) {
        Values members;
        for (const auto& accessor : Members()._accessors) members.push_back(accessor.get(record));
        return {std::move(members)};
    }

    static T Unpack(const Value& value) {
        T record{};
        const Values& members = std::get<Values>(value.content);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!members[i].IsNull()) Members()._accessors[i].set(record, members[i]);
        }
        return record;
    }

    static const SavedMembers<T>& Members() {
        static const SavedMembers<T> members;
        return members;
    }
};

template <class T, Type::Kind KIND>
struct ScalarCodec {
    static Type Shape() { return {KIND}; }
    static Value Pack(const T& scalar) { return {scalar}; }
    static T Unpack(const Value& value) { return std::get<T>(value.content); }
};

template <>
struct Codec<bool> : ScalarCodec<bool, Type::Kind::Bool> {};
template <>
struct Codec<std::int32_t> : ScalarCodec<std::int32_t, Type::Kind::Int> {};
template <>
struct Codec<float> : ScalarCodec<float, Type::Kind::Float> {};
template <>
struct Codec<std::string> : ScalarCodec<std::string, Type::Kind::String> {};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static Value Pack(E enumerator) { return {Values{{static_cast<std::int32_t>(enumerator)}}}; }

    static E Unpack(const Value& value) {
        const Value& number = std::get<Values>(value.content).front();
        if (number.IsNull()) throw DamagedDataError("an enumeration has no value");
        return static_cast<E>(std::get<std::int32_t>(number.content));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Type Shape() { return {Type::Kind::List, {}, {{{}, Codec<T>::Shape()}}}; }

    static Value Pack(const std::vector<T>& list) {
        Values elements;
        for (const T& element : list) elements.push_back(Codec<T>::Pack(element));
        return {std::move(elements)};
    }

    static std::vector<T> Unpack(const Value& value) {
        std::vector<T> list;
        for (const Value& element : std::get<Values>(value.content)) {
            if (!element.IsNull()) list.push_back(Codec<T>::Unpack(element));
        }
        return list;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static_assert(std::is_class_v<T>, "The format has no null for a number");

    static Type Shape() { return Codec<T>::Shape(); }
    static Value Pack(const std::optional<T>& content) { return content ? Codec<T>::Pack(*content) : Value{}; }
    static std::optional<T> Unpack(const Value& value) { return Codec<T>::Unpack(value); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static Type Shape() { return Codec<T>::Shape(); }
    static Value Pack(const std::shared_ptr<T>& content) { return content ? Codec<T>::Pack(*content) : Value{}; }
    static std::shared_ptr<T> Unpack(const Value& value) { return std::make_shared<T>(Codec<T>::Unpack(value)); }
};

}  // namespace nrbf
}  // namespace duskar
