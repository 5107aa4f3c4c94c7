#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Marks the object that holds a screen's volume sliders.
class VolumeSliders : public Component {
public:
    static inline Ref<VolumeSliders> instance;

    void OnCreate() override { instance = this; }
};

}  // namespace duskar
