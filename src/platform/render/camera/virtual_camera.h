#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace duskar {

class Camera;

/// Steers a camera: it eases after an object, or after the `TargetGroup` on that object, and adds noise for shakes.
/// Both run on scaled time.
class VirtualCamera : public Component {
public:
    struct Noise {
        /// The furthest that the view strays, in world units.
        float amplitudeGain = 0;
        /// Changes of direction a second.
        float frequencyGain = 0;
    };

    static void Describe(Fields<VirtualCamera>& fields);

    void LateUpdate() override;

    const Ref<Object>& Follow() const { return _follow; }
    /// With nothing to follow the camera stays where it is.
    void SetFollow(Ref<Object> target) { _follow = std::move(target); }
    /// Goes straight to the target in the next frame, as it does in its first.
    void Cut() { _cut = true; }

    const Noise& GetNoise() const { return _noise; }
    void SetNoise(Noise noise) { _noise = noise; }

private:
    Vec2 Goal(const Camera& camera) const;
    void MoveToward(Vec2 goal);

    /// The main camera unless given.
    Ref<Camera> _camera;
    Ref<Object> _follow;
    Vec2 _offset{0};
    /// The seconds in which all but a hundredth of the way is covered.
    float _damping = 0.6f;
    /// A target that moves further than this in one frame was teleported, and the camera jumps with it.
    float _teleportDistance = 8;
    Noise _noise;

    /// Without the noise.
    std::optional<Vec2> _center;
    Ref<Object> _lastFollowed;
    Vec2 _lastGoal{0};
    bool _cut = true;
    double _noisePhase = 0;
};

}  // namespace duskar
