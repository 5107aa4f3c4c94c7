/*
 * Places a marker at the screen's edge for an enemy out of view, and hides it while the enemy is
 * visible. The work is done late in each frame: test the enemy's middle point against the camera's
 * view, fit the canvas, then clamp the projected point to margins inside the screen. The test and
 * the clamping are static and depend only on their arguments.
 */
#include "screens/hud/enemy_indicator.h"

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "platform/assets/fields.h"
#include "platform/render/camera/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"

namespace duskar {

void EnemyIndicator::Describe(Fields<EnemyIndicator>& fields) {
    fields.Required("indicatorContainer", &EnemyIndicator::_indicatorContainer);
    fields.Required("img", &EnemyIndicator::_img);
    fields.Required("metersDistance", &EnemyIndicator::_metersDistance);
    fields.Optional("waypointOffset", &EnemyIndicator::_waypointOffset);
}

void EnemyIndicator::Start() {
    // Found by searching up the hierarchy, so the indicator has to sit beneath an entity.
    _target = GetObject().GetComponentInParent<Entity>();
    _objetiveCamera = Camera::Main();
    _playerPosition = GameManager::Instance->PlayerTransform();
}

void EnemyIndicator::LateUpdate() {
    _botMiddleOffsetPos = _target->GetMiddleOffsetPos();
    const Vec2 middle = _botMiddleOffsetPos;
    if (!IsOffScreen(middle, *_objetiveCamera)) return Hide();
    Show();

    // The canvas has moved with the enemy since it was last fitted to the screen.
    const auto canvas = _indicatorContainer->GetComponent<Canvas>();
    canvas->UpdateLayout();
    // The size is in canvas units and the margins are in pixels: 80 units at a scale factor of 1.5
    // take 120 pixels.
    const Vec2 imageSize = _img->GetRectTransform().Size() * canvas->ScaleFactor();
    const Object& camera = _objetiveCamera->GetObject();
    const float depth = _target->GetObject().LocalPosition().z - camera.LocalPosition().z;
    const Vec2 screenSize(Screen::Width(), Screen::Height());
    _img->GetObject().SetPosition(
        MarkerPosition(_objetiveCamera->WorldToScreen(middle), screenSize, imageSize, _waypointOffset, depth < 0));
    // The cast drops the fraction, so a distance of 12.9 reads "12m".
    const int meters = static_cast<int>(Distance(_playerPosition->Position(), middle));
    _metersDistance->SetText(fmt::format("{}m", meters));
}

bool EnemyIndicator::IsOffScreen(Vec2 position, const Camera& camera) {
    // Viewport coordinates run from 0 to 1 across the view, and a point exactly on the border
    // counts as visible.
    const Vec2 viewport = camera.WorldToViewport(position);
    return viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
}

Vec2 EnemyIndicator::MarkerPosition(Vec2 screenPoint, Vec2 screenSize, Vec2 imageSize, float waypointOffset,
                                    bool behind) {
    // With a 1920 by 1080 screen, a 100 pixel square image and an offset of 60, x stays within 40
    // to 1880 and y within 160 to 920. An enemy at (2500, 500) is marked at (1880, 500).
    const float minX = imageSize.x - waypointOffset;
    const float maxX = screenSize.x - minX;
    const float minY = imageSize.y + waypointOffset;
    const float maxY = screenSize.y - minY;
    float x = glm::clamp(screenPoint.x, minX, maxX);
    const int halfWidth = static_cast<int>(screenSize.x) / 2;  // in whole pixels, as the screen counts them
    // Replaces the clamped x altogether: on a 1920 wide screen, a point at 300 goes to the right
    // margin.
    if (behind) x = screenPoint.x < static_cast<float>(halfWidth) ? maxX : minX;
    return {x, glm::clamp(screenPoint.y, minY, maxY)};
}

}  // namespace duskar
