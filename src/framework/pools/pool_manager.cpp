/*
 * Builds one `ObjectPool` per `PoolBox` and hands out its objects by kind. `OnCreate` indexes the
 * boxes in `_poolDictionary` and starts a routine that builds one pool a frame, while
 * `GetPooledObject` builds a pool at once if it is asked for sooner. Copies are made by
 * `CreateCopy`, which each pool calls back through a lambda. The dictionary and the lambdas refer
 * to the boxes in place, so `_objectsToPool` must not grow, shrink or be reordered after
 * `OnCreate`.
 */
#include "framework/pools/pool_manager.h"

#include "framework/pools/generic_object.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"

namespace duskar {

void PoolBox::Describe(Fields<PoolBox>& fields) {
    fields.Required("poolObject", &PoolBox::poolObject);
    fields.Required("objectToPool", &PoolBox::objectToPool);
    fields.Required("maxPooledObjects", &PoolBox::maxPooledObjects);
}

void PoolManager::Describe(Fields<PoolManager>& fields) {
    fields.Required("startYPoint", &PoolManager::_startYPoint);
    fields.Optional("objectsToPool", &PoolManager::_objectsToPool);
}

void PoolManager::OnCreate() {
    Instance = this;
    for (PoolBox& box : _objectsToPool) {
        // `emplace` keeps the entry that is there, so of two boxes of one kind the first serves
        // all requests.
        const bool isFirst = _poolDictionary.emplace(box.poolObject, &box).second;
        if (!isFirst) Log::Error("The scene has two pools of {}", EnumName(box.poolObject));
    }
    StartRoutine(ICreatePools());
}

Routine PoolManager::ICreatePools() {
    for (PoolBox& box : _objectsToPool) {
        BuildPool(box);
        co_await NextFrame();
    }
    _poolCreated = true;
}

void PoolManager::BuildPool(PoolBox& box) {
    // Both the routine and `GetPooledObject` come here, in either order, and whichever is second
    // must not replace a pool that has objects out.
    if (box.objPool) return;
    box.objPool = std::make_shared<ObjectPool>([this, &box] { return CreateCopy(box); }, box.maxPooledObjects);
}

Ref<Object> PoolManager::CreateCopy(PoolBox& box) {
    if (!box.poolParent) box.poolParent = Object::Create(std::string(EnumName(box.poolObject)), &GetObject());

    // Made active, so that even a copy which is taken inactive has had its `OnCreate`s.
    const Vec2 position(box.objectToPool->Position().x, _startYPoint->Position().y);
    Ref<Object> copy = box.objectToPool->Instantiate({.parent = box.poolParent, .position = position});
    copy->SetLocalEuler(Vec3(0));
    // A plain pointer, by which the object finds its way back. The box's `objPool` is what keeps
    // the pool alive.
    if (const Ref<GenericObject> pooled = copy->GetComponent<GenericObject>()) pooled->myPool = box.objPool.get();
    copy->SetActive(false);
    return copy;
}

PoolBox* PoolManager::FindBox(PoolObject poolObject) {
    const auto entry = _poolDictionary.find(poolObject);
    if (entry != _poolDictionary.end()) return entry->second;
    Log::Error("The scene has no pool of {}", EnumName(poolObject));
    return nullptr;
}

Ref<Object> PoolManager::GetPooledObject(PoolObject poolObject, bool activeOnTake) {
    PoolBox* box = FindBox(poolObject);
    if (!box) return {};
    BuildPool(*box);
    Ref<Object> object = box->objPool->Get();
    object->SetActive(activeOnTake);
    return object;
}

Ref<Object> PoolManager::GetPoolParent(PoolObject poolObject) {
    const PoolBox* box = FindBox(poolObject);
    return box ? box->poolParent : nullptr;
}

void PoolManager::PoolCleaning() {
    if (!_poolCreated) return;
    // `objPool` is empty until its box is built, which is why `_poolCreated` is tested first.
    const auto isInUse = [](const PoolBox& box) { return box.objPool->CountActive() > 0; };
    // One busy pool is enough, as the event is shared by all kinds.
    if (std::ranges::any_of(_objectsToPool, isInUse)) ErasePooledObjects.Raise();
}

}  // namespace duskar
