#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/pools/object_pool.h"
#include "framework/pools/pool_object.h"
#include "platform/scene/component.h"

namespace duskar {

class Template;

/// The pool of one kind, and what it is filled with.
struct PoolBox {
    PoolObject poolObject{};
    const Template* objectToPool = nullptr;
    /// The most idle objects that are kept.
    int maxPooledObjects = 0;

    std::shared_ptr<ObjectPool> objPool;
    /// Holds every copy. It is made with the first.
    Ref<Object> poolParent;

    static void Describe(Fields<PoolBox>& fields);
};

/// The scene's pools, from which everything that is spawned in numbers comes. An object goes back through its
/// `GenericObject::Release`.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;
    /// The recall, which every enabled pooled object answers by releasing itself.
    static inline Event<> ErasePooledObjects;

    static void Describe(Fields<PoolManager>& fields);

    void OnCreate() override;

    /// An idle object as it was left, or a new one. Empty, with a logged error, when the scene has no such pool.
    Ref<Object> GetPooledObject(PoolObject poolObject, bool activeOnTake = true);

    /// The same, giving one of the object's components.
    template <class T>
    Ref<T> GetPooledObject(PoolObject poolObject, bool activeOnTake = true) {
        const Ref<Object> object = GetPooledObject(poolObject, activeOnTake);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Empty until the kind's first object is made.
    Ref<Object> GetPoolParent(PoolObject poolObject);

    /// Recalls every object in use.
    void PoolCleaning();

private:
    Routine ICreatePools();
    void BuildPool(PoolBox& box);
    Ref<Object> CreateCopy(PoolBox& box);
    PoolBox* FindBox(PoolObject poolObject);

    /// New objects appear at its height, out of sight, until their taker places them.
    Ref<Object> _startYPoint;
    std::vector<PoolBox> _objectsToPool;
    std::map<PoolObject, PoolBox*> _poolDictionary;
    bool _poolCreated = false;
};

}  // namespace duskar
