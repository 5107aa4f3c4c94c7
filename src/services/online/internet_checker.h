#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Probes a web site every few seconds for as long as the game runs.
class InternetChecker : public Component {
public:
    static inline Ref<InternetChecker> instance;

    /// What the last probe found; false before the first has ended.
    static bool IsConnected() { return instance && instance->_isConnected; }

    void OnCreate() override;
    void Start() override { StartRoutine(IProbeForEver()); }

private:
    Routine IProbeForEver();

    bool _isConnected = false;
};

}  // namespace duskar
