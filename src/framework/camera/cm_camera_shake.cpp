/*
 * Shakes by setting noise on the virtual camera and scheduling a call that clears it.
 */
#include "framework/camera/cm_camera_shake.h"

#include "platform/assets/fields.h"
#include "platform/render/camera/virtual_camera.h"

namespace duskar {

void CmCameraShake::Describe(Fields<CmCameraShake>& fields) {
    fields.Required("virtualCamera", &CmCameraShake::_virtualCamera);
}

void CmCameraShake::OnCreate() {
    Instance = this;
    StopShake();
}

void CmCameraShake::ShakeCamera(float intensity, float frequency, float duration) {
    // A stop still pending would cut the new shake short: with 0.1 second shakes begun at 0 and
    // 0.06, at 0.1 instead of 0.16.
    Instance->CancelInvoke(&CmCameraShake::StopShake);
    Instance->_virtualCamera->SetNoise({.amplitudeGain = intensity, .frequencyGain = frequency});
    Instance->Invoke(&CmCameraShake::StopShake, duration);
}

void CmCameraShake::StopShake() { _virtualCamera->SetNoise({}); }

}  // namespace duskar
