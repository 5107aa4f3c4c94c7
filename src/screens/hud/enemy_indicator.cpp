#include "screens/hud/enemy_indicator.h"

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "platform/assets/fields.h"
#include "platform/render/camera/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "screens/hud/display_manager.h"

namespace duskar {

void EnemyIndicator::Describe(Fields<EnemyIndicator>& fields) {
    fields.Required("indicatorContainer", &EnemyIndicator::_indicatorContainer);
    fields.Required("img", &EnemyIndicator::_img);
    fields.Required("metersDistance", &EnemyIndicator::_metersDistance);
    fields.Optional("waypointOffset", &EnemyIndicator::_waypointOffset);
    fields.Optional("hudMargins", &EnemyIndicator::_hudMargins);
    fields.Optional("touchHudMargins", &EnemyIndicator::_touchHudMargins);
    fields.Optional("topRightClearance", &EnemyIndicator::_topRightClearance);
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
    const bool touch = DisplayManager::Instance && DisplayManager::Instance->TouchInputActive();
    const Vec4 hud = (touch ? _touchHudMargins : _hudMargins) * scale;
    const Rect screen = Screen::SafeArea();
    Vec2 point =
        glm::clamp(screenPoint, screen.min + margin + Vec2(hud.x, hud.y), screen.max - margin - Vec2(hud.z, hud.w));

    // Out of the corner of the pause button and the minimap, by the shorter way: down its side or along its foot.
    const Vec2 corner = screen.max - _topRightClearance * scale - margin;
    if (point.x > corner.x && point.y > corner.y) {
        if (point.x - corner.x < point.y - corner.y)
            point.x = corner.x;
        else
            point.y = corner.y;
    }
    _img->GetObject().SetPosition(point);
}

}  // namespace duskar
