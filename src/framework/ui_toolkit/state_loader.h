#pragma once

#include "platform/scene/component.h"

namespace duskar::Varnis {

/// A component that can store and restore what it shows.
class IState {
public:
    virtual ~IState() = default;
    virtual void SaveState() = 0;
    virtual void LoadState() = 0;
};

/// Has the `IState` on its object load itself at creation.
class StateLoader : public Component {
public:
    void OnCreate() override { GetComponent<IState>()->LoadState(); }
};

}  // namespace duskar::Varnis
