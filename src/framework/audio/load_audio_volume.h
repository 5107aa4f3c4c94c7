#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Applies the stored volumes when its scene starts.
class LoadAudioVolume : public Component {
public:
    void Start() override;
};

}  // namespace duskar
