/*
 * Ends the tracking of an object and makes short type names for messages.
 */
#include "platform/core/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

namespace duskar {

Tracked::~Tracked() {
    Expire();
    // The life record is counted apart from the object, and whoever lets go of it last deletes it.
    Drop(_life);
}

std::string Tracked::DebugName() const { return TypeName(typeid(*this)); }

void Tracked::Drop(Life* life) {
    if (--life->holders == 0) delete life;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' passes over scopes in template arguments:
    // "duskar::Event<duskar::Room>" becomes "Event<duskar::Room>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::string name = TypeName(pointerType);
    // The type given is a pointer, so "Room*" is cut at its last star to "Room".
    throw std::logic_error("used an empty reference to " + name.substr(0, name.rfind('*')));
}

}  // namespace duskar
