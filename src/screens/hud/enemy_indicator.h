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

private:
    void PlaceMarker(Vec2 screenPoint);

    /// Holds the marker's canvas.
    Ref<Object> _indicatorContainer;
    Ref<Image> _img;
    Ref<Text> _metersDistance;
    /// In UI units: lets the marker nearer to the sides, and keeps it further from the top and the bottom.
    float _waypointOffset = 60;
    /// In UI units, the HUD's own strips along the left, bottom, right and top, which the marker keeps clear of: with
    /// the key hints, and with the touch controls.
    Vec4 _hudMargins{0};
    Vec4 _touchHudMargins{0};
    /// In UI units from the top right corner: what the pause button and the minimap take there.
    Vec2 _topRightClearance{0};

    Ref<Entity> _target;
    Ref<Camera> _objetiveCamera;
    Ref<Object> _playerPosition;
};

}  // namespace duskar
