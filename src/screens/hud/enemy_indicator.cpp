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

namespace duskar {

void EnemyIndicator::Describe(Fields<EnemyIndicator>& fields) {
    fields.Required("indicatorContainer", &EnemyIndicator::_indicatorContainer);
    fields.Required("img", &EnemyIndicator::_img);
    fields.Required("metersDistance", &EnemyIndicator::_metersDistance);
    fields.Optional("waypointOffset", &EnemyIndicator::_waypointOffset);
}

void EnemyIndicator::Start() {
    _target = GetObject().GetComponentInParent<Entity>();
    _objetiveCamera = Camera::Main();
    _playerPosition = GameManager::Instance->PlayerTransform();
}

void EnemyIndicator::LateUpdate() {
    const Vec2 middle = _target->GetMiddleOffsetPos();
    if (!IsOffScreen(middle, *_objetiveCamera)) {
        Hide();
        return;
    }
    Show();
    PlaceMarker(_objetiveCamera->WorldToScreen(middle));
    _metersDistance->SetText(fmt::format("{}m", static_cast<int>(Distance(_playerPosition->Position(), middle))));
}

bool EnemyIndicator::IsOffScreen(Vec2 position, const Camera& camera) {
    return !Rect{Vec2(0), Vec2(1)}.Contains(camera.WorldToViewport(position));
}

void EnemyIndicator::PlaceMarker(Vec2 screenPoint) {
    // The canvas has moved with the enemy since it was last fitted to the screen.
    const auto canvas = _indicatorContainer->GetComponent<Canvas>();
    canvas->UpdateLayout();

    const Vec2 size = _img->GetRectTransform().Size();
    const Vec2 margin = (size + Vec2(-_waypointOffset, _waypointOffset)) * canvas->ScaleFactor();
    const Rect screen = Screen::SafeArea();
    _img->GetObject().SetPosition(glm::clamp(screenPoint, screen.min + margin, screen.max - margin));
}

}  // namespace duskar
