/*
 * Wraps the component searches of the scene in helpers that can report a miss in the log. The
 * forms with a reference parameter return whether they found something, which suits a condition,
 * and the others return the result itself. Those that take a component start from its object. The
 * get-or-add forms log nothing, since they add what is missing.
 */
#pragma once

#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component.h"

/// Searches that warn when they find nothing. `T` is a component class or an interface, and a search includes the
/// object at which it starts.
namespace duskar::Varnis::Utils::UtilsClass {

template <class T>
Ref<T> TryGetOrAddComponent(Object& object) {
    return object.GetOrAddComponent<T>();
}

template <class T>
bool TryGetOrAddComponent(Object& object, Ref<T>& component) {
    component = object.GetOrAddComponent<T>();
    return static_cast<bool>(component);
}

template <class T>
Ref<T> TryGetComponentInChildren(const Component& component) {
    const Object& object = component.GetObject();
    Ref<T> found = object.GetComponentInChildren<T>();
    if (!found) {
        Log::Warning("No se pudo encontrar el componente {0} en los hijos de {1}", TypeName(typeid(T)), object.Name());
    }
    return found;
}

template <class T>
bool TryGetComponentInChildren(const Object& object, Ref<T>& foundComponent) {
    // Overwritten on a miss too, so a reference held there before is lost and a false result
    // leaves it empty.
    foundComponent = object.GetComponentInChildren<T>();
    if (foundComponent) return true;
    Log::Warning("No se pudo encontrar el componente {0} en los hijos de {1}.", TypeName(typeid(T)), object.Name());
    return false;
}

template <class T>
bool TryGetComponentInChildren(const Component& component, Ref<T>& foundComponent) {
    // The overload for objects does the logging, so a miss is reported once.
    return TryGetComponentInChildren(component.GetObject(), foundComponent);
}

template <class T>
bool TryGetComponentInParent(const Component& component, Ref<T>& foundComponent) {
    const Object& object = component.GetObject();
    foundComponent = object.GetComponentInParent<T>();
    if (foundComponent) return true;
    Log::Warning("No se pudo encontrar el componente o interfaz {0} en el padre de {1}.", TypeName(typeid(T)),
                 object.Name());
    return false;
}

/// Inactive children count too.
template <class T>
std::vector<Ref<T>> TryFindObjectsInChilds(const Ref<Object>& object) {
    // An object without a match gives an empty list and no warning; only a null reference reaches
    // the warning below.
    if (object) return object->GetComponentsInChildren<T>(Object::Search::All);
    Log::Warning("The object to search is missing.");
    return {};
}

}  // namespace duskar::Varnis::Utils::UtilsClass
