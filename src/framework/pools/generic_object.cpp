/*
 * Returns an object to its pool at most once per enabling, with `_isReleased` as the guard that
 * `OnEnable` clears.
 */
#include "framework/pools/generic_object.h"

#include "framework/pools/pool_manager.h"
#include "platform/assets/fields.h"

namespace duskar {

void PoolBase::OnCreate() { PoolManager::ErasePooledObjects.Subscribe(this, &PoolBase::ReleaseIfEnabled); }

void GenericObject::Describe(Fields<GenericObject>& fields) { fields.Action("Release", &GenericObject::Release); }

void GenericObject::OnEnable() { _isReleased = false; }

void GenericObject::Release() {
    if (!myPool) return GetObject().Destroy();
    if (!_isReleased) OnReleased();
}

void GenericObject::OnReleased() {
    // Set before the pool deactivates the object, so a `Release` made during that does nothing.
    _isReleased = true;
    myPool->Release(GetObject());
}

}  // namespace duskar
