#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/assets/fields.h"

namespace duskar {

/// A component or record class that data may name.
struct ClassInfo {
    std::string name;
    const FieldTable& (*fields)();
    /// One of the two is set.
    Component* (*newComponent)() = nullptr;
    Record* (*newRecord)() = nullptr;
    uint8_t frameHooks = 0;
};

/// The classes that data may name, under their names in the code. Each folder lists its own in its components.cpp:
///
///     void RegisterPickups(Registry& registry) {
///         registry.Add<InteractableChest>();
///         registry.Add<ChestSO>();
///     }
class Registry {
public:
    template <class T>
    void Add() {
        ClassInfo info{TypeName(typeid(T)), &FieldsOf<T>};
        if constexpr (std::is_base_of_v<Component, T>) {
            info.newComponent = []() -> Component* { return new T; };
            info.frameHooks = FrameHooksOf<T>();
        } else {
            info.newRecord = []() -> Record* { return new T; };
        }
        Add(typeid(T), std::move(info));
    }

    /// Null for a class that was not added.
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(const std::type_info& type) const;
    /// Every class, by name.
    const std::map<std::string, ClassInfo, std::less<>>& All() const { return _byName; }

private:
    void Add(const std::type_info& type, ClassInfo info);

    std::map<std::string, ClassInfo, std::less<>> _byName;
    std::unordered_map<std::type_index, const ClassInfo*> _byType;
};

}  // namespace duskar
