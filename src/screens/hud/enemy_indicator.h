#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Camera;
class Entity;
class Image;
class Text;

/// Under an enemy: while that is out of view, marks its direction and distance at the edge of the screen.
class EnemyIndicator : public Component {
public:
    static void Describe(Fields<EnemyIndicator>& fields);

    void Start() override;
    void LateUpdate() override;

    void Show() { _indicatorContainer->SetActive(true); }
    void Hide() { _indicatorContainer->SetActive(false); }
    static bool IsOffScreen(Vec2 position, const Camera& camera);
    /// The edge of the screen that the marker holds to, for an enemy at that screen point. An enemy behind the camera
    /// is marked on the side away from it; a top-down camera has nothing behind it.
    static Vec2 MarkerPosition(Vec2 screenPoint, Vec2 screenSize, Vec2 imageSize, float waypointOffset, bool behind);

private:
    /// Holds the marker's canvas.
    Ref<Object> _indicatorContainer;
    Ref<Image> _img;
    Ref<Text> _metersDistance;
    /// In UI units: lets the marker nearer to the sides, and keeps it further from the top and the bottom.
    float _waypointOffset = 60;

    Ref<Entity> _target;
    Ref<Camera> _objetiveCamera;
    Ref<Object> _playerPosition;
    /// The enemy's middle point in the last frame.
    Vec2 _botMiddleOffsetPos{0};
};

}  // namespace duskar
