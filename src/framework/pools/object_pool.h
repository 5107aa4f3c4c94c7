#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace duskar {

/// A stack of idle objects of one kind. It makes a new one whenever it has none to hand out.
class ObjectPool : public Tracked {
public:
    /// `create` makes an inactive object. `maxIdle` does not limit the objects in use.
    ObjectPool(std::function<Ref<Object>()> create, int maxIdle) : _create(std::move(create)), _maxIdle(maxIdle) {}

    /// The object comes inactive.
    Ref<Object> Get();
    /// Deactivates the object and keeps it, or destroys it when the pool is full. Throws for one that is idle already.
    void Release(Object& object);

    int CountActive() const { return _inUse; }
    int CountInactive() const { return static_cast<int>(_idle.size()); }

private:
    std::function<Ref<Object>()> _create;
    int _maxIdle;
    int _inUse = 0;
    std::vector<Ref<Object>> _idle;
};

}  // namespace duskar
