#include "framework/pools/object_pool.h"

#include <stdexcept>

namespace duskar {

Ref<Object> ObjectPool::Get() {
    Ref<Object> object;
    // An idle object that was left under another's parent may have gone with it.
    while (!object && !_idle.empty()) {
        if (_idle.back() && !_idle.back()->IsBeingDestroyed()) object = _idle.back();
        _idle.pop_back();
    }
    if (!object) object = _create();
    ++_inUse;
    return object;
}

void ObjectPool::Release(Object& object) {
    if (std::find(_idle.begin(), _idle.end(), &object) != _idle.end()) {
        throw std::logic_error(object.Path() + " is already in its pool");
    }
    --_inUse;
    object.SetActive(false);
    if (CountInactive() < _maxIdle) {
        _idle.emplace_back(&object);
    } else {
        object.Destroy();
    }
}

}  // namespace duskar
