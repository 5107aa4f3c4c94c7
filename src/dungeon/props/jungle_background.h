#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Keeps a repeating backdrop under the player by moving it a whole period at a time, so that it seems to stand still.
class JungleBackground : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<Object> _player;
};

}  // namespace duskar
