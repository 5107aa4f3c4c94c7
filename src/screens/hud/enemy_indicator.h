#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/app_static.h"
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
    /// In screen pixels, what the marker and its distance cover when the marker stands at `point`.
    Rect Footprint(Vec2 point, float scale) const;
    /// Slides the marker along the edge that it stands on, by whole footprints, until it covers none of the markers
    /// placed before it in this frame; where no place is free, it stays at `point`.
    Vec2 KeepApart(Vec2 point, const Rect& bounds, float scale, std::span<const Corner> corners) const;

    /// The footprints of the markers placed in one frame, so that those of enemies in one direction read apart.
    struct PlacedMarkers {
        int64_t frame = -1;
        std::vector<Rect> footprints;
    };
    static inline AppStatic<PlacedMarkers> placed;

    /// Holds the marker's canvas.
    Ref<Object> _indicatorContainer;
    Ref<Image> _img;
    Ref<Text> _metersDistance;
    /// In UI units: lets the marker nearer to the sides, and keeps it further from the top and the bottom.
    float _waypointOffset = 60;
    /// In UI units, the HUD's own strips along the left, bottom, right and top, which the marker keeps clear of.
    Vec4 _hudMargins{0};
    /// In UI units from their corners: what the status panel and the coins take at the top left, the pause button and
    /// the minimap at the top right, and the joystick and the touch buttons at the bottom while they show.
    Vec2 _topLeftClearance{0};
    Vec2 _topRightClearance{0};
    Vec2 _touchBottomLeftClearance{0};
    Vec2 _touchBottomRightClearance{0};

    Ref<Entity> _target;
    Ref<Camera> _objetiveCamera;
    Ref<Object> _playerPosition;
};

}  // namespace duskar
