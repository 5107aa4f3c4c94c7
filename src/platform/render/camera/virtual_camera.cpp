/*
 * Moves a camera once a frame, late, toward a goal taken from the followed object or its group.
 * The smoothed centre is kept apart from the camera's position, and the noise is added only on the
 * way out, so shakes do not build up in the easing.
 */
#include "platform/render/camera/virtual_camera.h"

#include "platform/assets/fields.h"
#include "platform/core/random.h"
#include "platform/render/camera/camera.h"
#include "platform/render/camera/target_group.h"

namespace duskar {
namespace {

/// What is left of the way after the damping time.
constexpr float RESIDUE = 0.01f;

/// A smooth path through the unit disc that reaches a new random point at every whole phase.
Vec2 NoiseAt(double phase) {
    // Seeding with the step makes a point repeatable: the end of one step is the start of the
    // next, with nothing stored.
    const auto point = [](double step) { return RandomGenerator(static_cast<uint64_t>(step)).InsideUnitCircle(); };
    const double step = std::floor(phase);
    return Lerp(point(step), point(step + 1), glm::smoothstep(0.0f, 1.0f, static_cast<float>(phase - step)));
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Optional("camera", &VirtualCamera::_camera);
    fields.Optional("follow", &VirtualCamera::_follow);
    fields.Optional("offset", &VirtualCamera::_offset);
    fields.Optional("damping", &VirtualCamera::_damping);
    fields.Optional("teleportDistance", &VirtualCamera::_teleportDistance);
}

void VirtualCamera::LateUpdate() {
    const Ref<Camera> camera = _camera ? _camera : Camera::Main();
    if (!camera) return;
    if (!_center) _center = camera->Position();
    if (_follow) MoveToward(Goal(*camera));
    _lastFollowed = _follow;

    // A negative gain would drive the phase below zero, where the cast to an unsigned seed is
    // undefined.
    _noisePhase += std::abs(_noise.frequencyGain) * Time::Delta();
    camera->GetObject().SetPosition(*_center + NoiseAt(_noisePhase) * _noise.amplitudeGain);
}

Vec2 VirtualCamera::Goal(const Camera& camera) const {
    const Ref<TargetGroup> group = _follow->GetComponent<TargetGroup>();
    return (group ? group->Frame(camera.ViewRect().Size()) : _follow->DrawPosition()) + _offset;
}

void VirtualCamera::MoveToward(Vec2 goal) {
    // A newly followed object is eased to, however far off it is.
    const bool teleported = _follow == _lastFollowed && Distance(goal, _lastGoal) > _teleportDistance;
    // The exchange stands first so that a cut is used up even when another condition holds too.
    const bool jumps = std::exchange(_cut, false) || teleported || _damping <= 0;
    // With a damping of 0.6, a frame of 0.3 seconds leaves a tenth of the way and two leave a
    // hundredth, so the frame rate does not matter for a goal at rest.
    _center = jumps ? goal : Lerp(goal, *_center, std::pow(RESIDUE, Time::Delta() / _damping));
    _lastGoal = goal;
}

}  // namespace duskar
