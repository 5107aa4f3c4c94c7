#pragma once

#include "platform/scene/component.h"

namespace duskar {

class VirtualCamera;

/// Shakes the scene's camera.
class CmCameraShake : public Component {
public:
    static inline Ref<CmCameraShake> Instance;

    static void Describe(Fields<CmCameraShake>& fields);

    void OnCreate() override;

    /// Replaces a running shake. `duration` is in scaled seconds.
    static void ShakeCamera(float intensity = 0.2f, float frequency = 30, float duration = 0.1f);

private:
    void StopShake();

    Ref<VirtualCamera> _virtualCamera;
};

}  // namespace duskar
