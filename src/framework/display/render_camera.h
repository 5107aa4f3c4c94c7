#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Keeps the target texture of the camera on its object in proportion to the screen.
class RenderCamera : public Component {
public:
    static void Describe(Fields<RenderCamera>& fields);

    void Update() override;

private:
    /// The texture's size as a fraction of a screen whose resolution was lowered. On a full one it is less.
    float _quality = 1;
    Vec2Int _lastScreenSize{0};
};

}  // namespace duskar
