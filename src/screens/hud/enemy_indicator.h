#pragma once

#include <span>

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
    /// A block of the HUD in a corner of the screen: its inner corner, and which way the screen's corner lies from it
    /// (x and y each -1 or 1).
    struct Corner {
        Vec2 edge;
        Vec2 side;
    };
    static Vec2 KeepOutOfCorners(Vec2 point, std::span<const Corner> corners);

    /// Holds the marker's canvas.
    Ref<Object> _indicatorContainer;
    Ref<Image> _img;
    Ref<Text> _metersDistance;
    /// In UI units: lets the marker nearer to the sides, and keeps it further from the top and the bottom.
    float _waypointOffset = 60;
    /// In UI units, the HUD's own strips along the left, bottom, right and top, which the marker keeps clear of.
    Vec4 _hudMargins{0};
    /// In UI units from their corners: what the pause button and the minimap take at the top right, and the joystick
    /// and the touch buttons at the bottom while they show.
    Vec2 _topRightClearance{0};
    Vec2 _touchBottomLeftClearance{0};
    Vec2 _touchBottomRightClearance{0};

    Ref<Entity> _target;
    Ref<Camera> _objetiveCamera;
    Ref<Object> _playerPosition;
};

}  // namespace duskar
