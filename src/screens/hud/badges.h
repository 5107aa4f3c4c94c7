#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Image;

/// Announces hard mode after a run's first banner: a badge spins in the middle of the screen, and flies to its place
/// on the HUD.
class HardmodeUI : public Component {
public:
    static void Describe(Fields<HardmodeUI>& fields);

    void Start() override;
    void StartAnimation();

private:
    void PhaseNameManager_OnPhaseNameFinished();

    Ref<Image> _icon;
    Ref<Image> _miniIcon;
    /// Every step lasts a share of these seconds.
    float _duration = 2;
    bool _firstTime = false;
};

/// The same flourish for the totem, which ends by shrinking away.
class TotemIconUI : public Component {
public:
    static inline Ref<TotemIconUI> Instance;

    static void Describe(Fields<TotemIconUI>& fields);

    void OnCreate() override { Instance = this; }
    void StartAnimation();

private:
    Ref<Image> _icon;
    float _duration = 2;
};

}  // namespace duskar
