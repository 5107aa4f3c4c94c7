#pragma once

#include <typeinfo>

#include "platform/core/ref.h"

namespace duskar {

/// One of the engine's services, which it calls at fixed points of every frame. The systems are listed in
/// platform/systems.cpp: they are built and called in that order, and destroyed in reverse, after every object.
class System : public Tracked {
public:
    /// The frame's first step, for gathering input.
    virtual void BeginFrame() {}
    /// After the `Start`s and before the physics steps, for handing input on.
    virtual void EarlyUpdate() {}
    /// After each round of `FixedUpdate`s.
    virtual void FixedUpdate() {}
    /// After `Update`s, routines and delayed calls.
    virtual void Update() {}
    /// After the `LateUpdate`s, drawn or not.
    virtual void LateUpdate() {}
    /// Only in frames that are drawn. It must change nothing that the simulation reads.
    virtual void Draw() {}
    /// After destruction.
    virtual void EndFrame() {}
    /// After the components have been told.
    virtual void OnAppPause(bool /*paused*/) {}

    /// The running engine's system of class `T`.
    template <class T>
    static T& Get() {
        if (!current<T>) ThrowEmptyRef(typeid(T*));
        return *current<T>;
    }

private:
    friend class Engine;

    template <class T>
    static inline T* current = nullptr;
};

}  // namespace duskar
