#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/color.h"
#include "platform/core/enum.h"
#include "platform/scene/component.h"

namespace duskar {

/// Where a value is being read.
struct LoadContext {
    /// The object whose component holds the value, from which references start. Null inside a record.
    Object* object = nullptr;
};

/// The way from a class to one of its bases.
struct Upcast {
    std::vector<void* (*)(void*)> steps;
    void* operator()(void* self) const;
};

/// One authored field. `self` is the address of the whole instance.
struct FieldInfo {
    const char* name;
    bool required;
    const std::type_info* type;
    MemberKey member;
    void (*read)(MemberKey member, void* owner, const DataNode&, const LoadContext&);
    /// Null unless the type is a number, a vector or a colour.
    void (*assign)(MemberKey member, void* owner, const void* value);
    Upcast upcast;

    void Read(void* self, const DataNode& node, const LoadContext& context) const {
        read(member, upcast(self), node, context);
    }
    void Assign(void* self, const void* value) const { assign(member, upcast(self), value); }
};

/// One member function that data may call.
struct ActionInfo {
    const char* name;
    /// Null when it takes no argument.
    const std::type_info* argumentType;
    MemberKey method;
    void (*call)(MemberKey method, void* owner, const void* argument);
    std::shared_ptr<void> (*readArgument)(const DataNode&, const LoadContext&);
    Upcast upcast;
};

/// While one is open, a mistake in a field or in an item of a list is handed to it and reading goes on with the next,
/// so that one pass over the data finds every mistake. Whatever held a mistake still fails, with a
/// `ReportedDataError`. One at a time; for tools that check the data.
class DataErrorCollector {
public:
    explicit DataErrorCollector(std::function<void(const DataError&)> report);
    DataErrorCollector(const DataErrorCollector&) = delete;
    ~DataErrorCollector();

    /// Runs `read` and answers whether it went wrong, keeping the text of the first mistake. Without a collector open,
    /// a mistake passes straight on.
    template <class Read>
    static bool ReadOn(Read&& read, std::string& firstMistake) {
        if (!open) {
            read();
            return false;
        }
        return Collect(std::function<void()>(std::forward<Read>(read)), firstMistake);
    }

private:
    static bool Collect(const std::function<void()>& read, std::string& firstMistake);

    static inline DataErrorCollector* open = nullptr;
    std::function<void(const DataError&)> _report;
};

/// Thrown by what held mistakes that were already handed to the `DataErrorCollector`; its text is the first of them.
class ReportedDataError : public DataError {
public:
    using DataError::DataError;
};

/// What a class's `Describe` listed.
struct FieldTable {
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;

    const FieldInfo* FindField(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;
    /// Reads a map into an instance, in file order. Fails on an unknown key, but for `ownKey`, which is the caller's,
    /// and on a missing required field.
    void Read(void* self, const DataNode& map, const LoadContext& context, std::string_view ownKey = {}) const;
};

// `Decode` reads one value. Another type joins in by declaring an overload of its own beside itself.

void Decode(const DataNode& node, bool& out, const LoadContext&);
void Decode(const DataNode& node, int& out, const LoadContext&);
void Decode(const DataNode& node, float& out, const LoadContext&);
void Decode(const DataNode& node, std::string& out, const LoadContext&);
/// `[x, y]`, or one number for both.
void Decode(const DataNode& node, Vec2& out, const LoadContext&);
void Decode(const DataNode& node, Vec2Int& out, const LoadContext&);
/// `[x, y, z]`, `[x, y]` with z = 0, or one number for all.
void Decode(const DataNode& node, Vec3& out, const LoadContext&);
void Decode(const DataNode& node, Vec4& out, const LoadContext&);
/// `"#rrggbb"`, `"#rrggbbaa"`, or a list of three or four numbers in 0..1.
void Decode(const DataNode& node, Color& out, const LoadContext&);
void Decode(const DataNode& node, Layer& out, const LoadContext&);
void Decode(const DataNode& node, LayerMask& out, const LoadContext&);
void Decode(const DataNode& node, const Template*& out, const LoadContext&);
/// The value as it stands, for a class that reads it in its own way.
void Decode(const DataNode& node, DataNode& out, const LoadContext&);

/// A reference to an object is `.`, `./Child/Grandchild`, `../Sibling`, `/Root/Child`, or a bare `Name` or
/// `Name/Child`, which starts at the nearest object of that name: under this object, else under its parent, and so on
/// out to the whole scene. A reference to a component is one to its object; `Path:Class` picks among several.
void Decode(const DataNode& node, Ref<Object>& out, const LoadContext& context);

namespace decode_detail {

int Enum(const DataNode& node, std::span<const EnumMember> members, bool flags);
Component* FindComponent(const DataNode& node, const LoadContext& context, const std::type_info& wanted,
                         bool (*matches)(Component*));
Record* FindRecord(const DataNode& node, const std::type_info& wanted);
void BindActions(const DataNode& node, EventBase& event, const std::type_info* firstArgument,
                 const LoadContext& context);

}  // namespace decode_detail

template <class E>
requires std::is_enum_v<E>
void Decode(const DataNode& node, E& out, const LoadContext&) {
    out = static_cast<E>(decode_detail::Enum(node, EnumMembers<E>(), IS_FLAGS<E>));
}

template <class T>
void Decode(const DataNode& node, Ref<T>& out, const LoadContext& context) {
    const auto matches = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    out = dynamic_cast<T*>(decode_detail::FindComponent(node, context, typeid(T), matches));
}

template <std::derived_from<Record> T>
void Decode(const DataNode& node, T*& out, const LoadContext&) {
    Record* record = decode_detail::FindRecord(node, typeid(T));
    out = dynamic_cast<T*>(record);
    if (record && !out) Assets::FailRecordClass(node, *record, typeid(T));
}

/// An event is authored as the action it calls, or a list of them: `Path:Action`, `Path:Class.Action` or
/// `Path:Action(argument)`. An action that takes an argument and is given none gets the event's.
template <class... Args>
void Decode(const DataNode& node, Event<Args...>& out, const LoadContext& context) {
    const std::type_info* types[] = {&typeid(Args)..., nullptr};
    decode_detail::BindActions(node, out, types[0], context);
}

template <class T>
const FieldTable& FieldsOf();

template <class T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

/// A plain struct with a `Describe` of its own is a map of its fields.
template <class T>
requires std::is_class_v<T> && Described<T>
void Decode(const DataNode& node, T& out, const LoadContext& context) { FieldsOf<T>().Read(&out, node, context); }

template <class T>
T Decoded(const DataNode& node, const LoadContext& context = {});

template <class T>
void Decode(const DataNode& node, std::optional<T>& out, const LoadContext& context) {
    out.reset();
    if (!node.IsNull()) out = Decoded<T>(node, context);
}

/// Calls `read` with each item; with a `DataErrorCollector` open, a mistake in one does not stop the others.
void ReadItems(const DataNode& list, const std::function<void(const DataNode&)>& read);

template <class T>
void Decode(const DataNode& node, std::vector<T>& out, const LoadContext& context) {
    out.clear();
    ReadItems(node, [&](const DataNode& item) { out.push_back(Decoded<T>(item, context)); });
}

template <class Key, class T, class Order>
void Decode(const DataNode& node, std::map<Key, T, Order>& out, const LoadContext& context) {
    out.clear();
    for (const DataNode& entry : node.Entries()) {
        Decode(entry, out[Decoded<Key>(entry.WithText(entry.Key()), context)], context);
    }
}

template <class T>
T Decoded(const DataNode& node, const LoadContext& context) {
    T value{};
    Decode(node, value, context);
    return value;
}

/// Lists what data may author in a component, a record or a plain struct. A field is a data member or a setter; use
/// the setter where an animation may write the field and the class has to notice.
///
///     void Chest::Describe(Fields<Chest>& fields) {
///         InteractableObject::Describe(fields);
///         fields.Required("spawnPosition", &Chest::_spawnPosition);
///         fields.Optional("color", &Chest::SetColor);
///         fields.Action("Open", &Chest::Open);
///     }
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table, Upcast upcast = {}) : _table(table), _upcast(std::move(upcast)) {}

    template <class Member, class Class>
    void Required(const char* name, Member Class::*member) {
        Add(name, true, member);
    }

    template <class Member, class Class>
    void Optional(const char* name, Member Class::*member) {
        Add(name, false, member);
    }

    /// A member function with at most one argument, which scenes and animation clips may call.
    template <class Result, class Class>
    void Action(const char* name, Result (Class::*method)()) {
        const auto call = [](MemberKey key, void* owner, const void*) {
            (static_cast<T*>(owner)->*key.As<decltype(method)>())();
        };
        _table.actions.push_back({name, nullptr, method, call, nullptr, _upcast});
    }

    template <class Result, class Class, class Argument>
    void Action(const char* name, Result (Class::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        const auto call = [](MemberKey key, void* owner, const void* argument) {
            (static_cast<T*>(owner)->*key.As<decltype(method)>())(*static_cast<const Value*>(argument));
        };
        const auto read = [](const DataNode& node, const LoadContext& context) -> std::shared_ptr<void> {
            return std::make_shared<Value>(Decoded<Value>(node, context));
        };
        _table.actions.push_back({name, &typeid(Value), method, call, read, _upcast});
    }

    /// Lets a class hand its list to a base class's `Describe`.
    template <class Base>
    requires std::is_base_of_v<Base, T>
    operator Fields<Base>&() {
        Upcast upcast = _upcast;
        upcast.steps.push_back([](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        auto base = std::make_shared<Fields<Base>>(_table, std::move(upcast));
        _base = base;
        return *base;
    }

private:
    template <class Value>
    static constexpr bool ANIMATABLE = std::is_arithmetic_v<Value> || std::is_same_v<Value, Vec2> ||
                                       std::is_same_v<Value, Vec3> || std::is_same_v<Value, Color>;

    template <class Value, class Class>
    requires(!std::is_function_v<Value>) void Add(const char* name, bool required, Value Class::*member) {
        const auto read = [](MemberKey key, void* owner, const DataNode& node, const LoadContext& context) {
            Decode(node, static_cast<T*>(owner)->*key.As<decltype(member)>(), context);
        };
        _table.fields.push_back({name, required, &typeid(Value), member, read, nullptr, _upcast});
        if constexpr (ANIMATABLE<Value>) {
            _table.fields.back().assign = [](MemberKey key, void* owner, const void* value) {
                static_cast<T*>(owner)->*key.As<decltype(member)>() = *static_cast<const Value*>(value);
            };
        }
    }

    template <class Result, class Argument, class Class>
    void Add(const char* name, bool required, Result (Class::*setter)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        const auto read = [](MemberKey key, void* owner, const DataNode& node, const LoadContext& context) {
            (static_cast<T*>(owner)->*key.As<decltype(setter)>())(Decoded<Value>(node, context));
        };
        _table.fields.push_back({name, required, &typeid(Value), setter, read, nullptr, _upcast});
        if constexpr (ANIMATABLE<Value>) {
            _table.fields.back().assign = [](MemberKey key, void* owner, const void* value) {
                (static_cast<T*>(owner)->*key.As<decltype(setter)>())(*static_cast<const Value*>(value));
            };
        }
    }

    FieldTable& _table;
    Upcast _upcast;
    std::shared_ptr<void> _base;
};

template <class T>
const FieldTable& FieldsOf() {
    static const FieldTable table = [] {
        FieldTable described;
        if constexpr (Described<T>) {
            Fields<T> fields(described);
            T::Describe(fields);
        }
        return described;
    }();
    return table;
}

/// An action of a component, with its argument if data gave one.
class BoundAction {
public:
    /// Binds `Path:Action`, `Path:Class.Action` or `Path:Action(argument)`; without `Path:`, on the context's object.
    BoundAction(const DataNode& node, const LoadContext& context, const std::type_info* offeredArgument = nullptr);

    const Ref<Component>& Target() const { return _target; }
    /// Does nothing once the target is gone.
    void Call(const void* offeredArgument = nullptr) const;

private:
    Ref<Component> _target;
    const ActionInfo* _action = nullptr;
    std::shared_ptr<void> _argument;
};

}  // namespace duskar
