#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Makes `self` the service that outlives its scene, or, when there already is one, removes the object of this later
/// copy and returns false. A removed copy gets no hook but `OnDestroy`. Each such service has an object of its own.
///
///     void AudioManager::OnCreate() {
///         if (!KeepFirstInstance(Instance, this)) return;
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T* self) {
    Object& object = self->GetObject();
    if (instance && instance != self) {
        object.SetActive(false);
        object.Destroy();
        return false;
    }
    instance = self;
    object.KeepAcrossScenes();
    return true;
}

}  // namespace duskar
