/*
 * Keeps the registered classes, found by name when data is read and by C++ type for live objects.
 */
#include "platform/assets/registry.h"

namespace duskar {

void Registry::Add(const std::type_info& type, ClassInfo info) {
    // Adding a class twice changes nothing.
    if (Find(type)) return;
    const std::string name = info.name;
    const auto [entry, isNew] = _byName.emplace(name, std::move(info));
    if (!isNew) throw std::logic_error("two classes are named " + name);
    // Points into _byName, whose entries stay put as a std::map grows.
    _byType.emplace(type, &entry->second);
}

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

const ClassInfo* Registry::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

}  // namespace duskar
