#pragma once

namespace duskar {

template <class T>
class Fields;

/// The shape of a dash or a knockback: it speeds up for `duration` seconds, brakes to a halt, and then stands still
/// for `dashCooldown` seconds. Speeds are units a second.
struct DashArgs {
    float startSpeed = 10;
    float acceleration = 40;
    float decceleration = 100;
    /// 0 or less stands for no movement at all.
    float duration = 0.1f;
    float dashCooldown = 0.12f;

    static void Describe(Fields<DashArgs>& fields);
};

}  // namespace duskar
