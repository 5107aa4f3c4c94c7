#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Switches on the debug console, for this scene and all later ones, when the remote settings file asks for it.
class ShowDebugUtility : public Component {
public:
    static void Describe(Fields<ShowDebugUtility>& fields);

    void Start() override { StartRoutine(ICheck()); }

private:
    Routine ICheck();
    bool HasConsole() const;

    Ref<Object> _debugUtility;
};

}  // namespace duskar
