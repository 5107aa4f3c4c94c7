#pragma once

#include "platform/scene/component.h"

namespace duskar {

class ObjectPool;

/// Base of what answers the pool service's recall, for as long as it is enabled.
class PoolBase : public Component {
public:
    virtual void Release() = 0;

    void OnCreate() override;

private:
    /// Subscribed once for the object's life rather than at each enabling: a crowd of shots comes and goes every
    /// frame, and each subscription and its end would walk the whole list of subscribers.
    void ReleaseIfEnabled() {
        if (IsActiveAndEnabled()) Release();
    }
};

/// The component on every pooled object. Whoever is done with the object calls `Release` instead of destroying it.
class GenericObject : public PoolBase {
public:
    /// Empty for an object that was placed in the scene by hand.
    Ref<ObjectPool> myPool;

    static void Describe(Fields<GenericObject>& fields);

    /// Gives the object back, once for each time that it was enabled. One without a pool is destroyed.
    void Release() override;

    void OnEnable() override;

protected:
    virtual void OnReleased();

private:
    bool _isReleased = false;
};

}  // namespace duskar
