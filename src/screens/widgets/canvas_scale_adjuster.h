#pragma once

#include "platform/scene/component.h"

namespace duskar {

/// Has the `CanvasScaler` on its object match the width of a screen taller than 16:9 and the height of any other, so
/// that everything fits. With `invert` it is the other way round, so that a backdrop covers the screen.
class CanvasScaleAdjuster : public Component {
public:
    static void Describe(Fields<CanvasScaleAdjuster>& fields);

    void Start() override { Update(); }
    void Update() override;

    void UpdateScaler(float width, float height);

private:
    bool _invert = false;
    Vec2 _lastRes{0};
};

}  // namespace duskar
