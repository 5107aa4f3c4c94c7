#include "screens/hud/enemy_indicator.h"

#include <algorithm>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "platform/assets/fields.h"
#include "platform/core/time.h"
#include "platform/render/camera/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

/// How many footprints a marker may slide either way to read apart from the others.
constexpr int MAX_STEPS_APART = 6;
/// And how many rows in from the edge, where the edge is full.
constexpr int ROWS_APART = 3;

}  // namespace

void EnemyIndicator::Describe(Fields<EnemyIndicator>& fields) {
    fields.Required("indicatorContainer", &EnemyIndicator::_indicatorContainer);
    fields.Required("img", &EnemyIndicator::_img);
    fields.Required("metersDistance", &EnemyIndicator::_metersDistance);
    fields.Optional("waypointOffset", &EnemyIndicator::_waypointOffset);
    fields.Optional("hudMargins", &EnemyIndicator::_hudMargins);
    fields.Optional("topLeftClearance", &EnemyIndicator::_topLeftClearance);
    fields.Optional("topRightClearance", &EnemyIndicator::_topRightClearance);
    fields.Optional("touchBottomLeftClearance", &EnemyIndicator::_touchBottomLeftClearance);
    fields.Optional("touchBottomRightClearance", &EnemyIndicator::_touchBottomRightClearance);
}

void EnemyIndicator::Start() {
    _target = GetObject().GetComponentInParent<Entity>();
    _objetiveCamera = Camera::Main();
    _playerPosition = GameManager::Instance->PlayerTransform();
}

void EnemyIndicator::LateUpdate() {
    const Vec2 middle = _target->GetMiddleOffsetPos();
    const int meters = static_cast<int>(Distance(_playerPosition->Position(), middle));
    // An enemy under the player's feet needs no pointing at, wherever the camera looks.
    if (!IsOffScreen(middle, *_objetiveCamera) || meters <= 0) {
        Hide();
        return;
    }
    Show();
    PlaceMarker(_objetiveCamera->WorldToScreen(middle));
    _metersDistance->SetText(fmt::format("{}m", meters));
}

Vec2 EnemyIndicator::KeepOutOfCorners(Vec2 point, std::span<const Corner> corners) {
    const auto inside = [&](Vec2 p) {
        return std::ranges::any_of(corners, [&](const Corner& corner) {
            const Vec2 depth = (p - corner.edge) * corner.side;
            return depth.x > 0 && depth.y > 0;
        });
    };
    for (const Corner& corner : corners) {
        const Vec2 depth = (point - corner.edge) * corner.side;
        if (depth.x <= 0 || depth.y <= 0) continue;
        // It leaves by the shorter way, unless that leads into another corner's block.
        Vec2 across = point, along = point;
        across.x = corner.edge.x;
        along.y = corner.edge.y;
        if (depth.y < depth.x) std::swap(across, along);
        point = inside(across) && !inside(along) ? along : across;
    }
    return point;
}

bool EnemyIndicator::IsOffScreen(Vec2 position, const Camera& camera) {
    return !Rect{Vec2(0), Vec2(1)}.Contains(camera.WorldToViewport(position));
}

void EnemyIndicator::PlaceMarker(Vec2 screenPoint) {
    // The canvas has moved with the enemy since it was last fitted to the screen.
    const auto canvas = _indicatorContainer->GetComponent<Canvas>();
    canvas->UpdateLayout();

    const float scale = canvas->ScaleFactor();
    const Vec2 size = _img->GetRectTransform().Size();
    const Vec2 margin = (size + Vec2(-_waypointOffset, _waypointOffset)) * scale;
    const Vec4 hud = _hudMargins * scale;
    const Rect screen = Screen::SafeArea();
    const Rect bounds{screen.min + margin + Vec2(hud.x, hud.y), screen.max - margin - Vec2(hud.z, hud.w)};
    const Vec2 point = glm::clamp(screenPoint, bounds.min, bounds.max);

    const auto corner = [&](Vec2 side, Vec2 clearance) {
        const Vec2 at{side.x > 0 ? screen.max.x : screen.min.x, side.y > 0 ? screen.max.y : screen.min.y};
        return Corner{at - side * (clearance * scale + margin), side};
    };
    std::vector<Corner> corners{corner({-1, 1}, _topLeftClearance), corner({1, 1}, _topRightClearance)};
    if (DisplayManager::Instance && DisplayManager::Instance->TouchInputActive()) {
        corners.push_back(corner({-1, -1}, _touchBottomLeftClearance));
        corners.push_back(corner({1, -1}, _touchBottomRightClearance));
    }
    _img->GetObject().SetPosition(KeepApart(KeepOutOfCorners(point, corners), bounds, scale, corners));
}

Rect EnemyIndicator::Footprint(Vec2 point, float scale) const {
    const Rect marker = Rect::Around(Vec2(0), _img->GetRectTransform().Size());
    const RectTransform& label = _metersDistance->GetRectTransform();
    const Rect distance = Rect::Around(label.AnchoredPosition(), label.Size());
    return {point + glm::min(marker.min, distance.min) * scale, point + glm::max(marker.max, distance.max) * scale};
}

Vec2 EnemyIndicator::KeepApart(Vec2 point, const Rect& bounds, float scale, std::span<const Corner> corners) const {
    if (placed->frame != Time::Frame()) *placed = {.frame = Time::Frame(), .footprints = {}};
    const auto free = [&](Vec2 at) {
        const Rect footprint = Footprint(at, scale);
        return std::ranges::none_of(placed->footprints, [&](const Rect& other) { return footprint.Overlaps(other); });
    };
    // A marker held at a side slides up and down it, and one at the top or the bottom along that. Where the edge is
    // full, it tries again a row further in.
    constexpr float AT_SIDE = 0.5f;
    const bool atSide = point.x <= bounds.min.x + AT_SIDE || point.x >= bounds.max.x - AT_SIDE;
    const Vec2 size = Footprint(point, scale).Size();
    const Vec2 step = atSide ? Vec2(0, size.y) : Vec2(size.x, 0);
    const Vec2 center = bounds.Center();
    const Vec2 inward =
        atSide ? Vec2(point.x < center.x ? size.x : -size.x, 0) : Vec2(0, point.y < center.y ? size.y : -size.y);

    for (int row = 0; row < ROWS_APART; ++row) {
        const Vec2 start = point + inward * static_cast<float>(row);
        for (int tries = 0; tries <= 2 * MAX_STEPS_APART; ++tries) {
            // 0, +1, -1, +2, -2... footprints away, along this row only: a place in a corner's block would move it.
            const int away = (tries + 1) / 2 * (tries % 2 == 1 ? 1 : -1);
            const Vec2 along = glm::clamp(start + step * static_cast<float>(away), bounds.min, bounds.max);
            if (KeepOutOfCorners(along, corners) != along || !free(along)) continue;
            placed->footprints.push_back(Footprint(along, scale));
            return along;
        }
    }
    placed->footprints.push_back(Footprint(point, scale));
    return point;
}

}  // namespace duskar
