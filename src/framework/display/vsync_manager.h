#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Holds the game to 60 frames a second. A second one in a scene removes itself.
class VsyncManager : public Component {
public:
    static inline Ref<VsyncManager> Instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyFrameRate();
};

}  // namespace duskar
