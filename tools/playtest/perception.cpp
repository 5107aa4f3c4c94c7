#include "perception.h"

#include <algorithm>

#include "ai/behaviours/abbadon/fire_patterns_behaviour.h"
#include "entities/entity.h"
#include "entities/hazards/air_bullet.h"
#include "entities/hazards/drop_bullet.h"
#include "entities/health/health_system.h"
#include "entities/projectiles/base_proyectile.h"
#include "framework/pools/pool_manager.h"
#include "game_state.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"

namespace duskar {
namespace {

/// What a charger's animator shows while it winds up and runs.
constexpr std::string_view WINDING_UP = "IsPreparingCharging";
constexpr std::string_view CHARGING = "IsCharging";
/// What shows an enemy's marker at the edge of the screen, under the enemy.
constexpr std::string_view MARKER = "Indicator/Container";
/// A shot this far ahead, and passing this close, is stepped away from.
constexpr float DODGE_LOOKAHEAD = 3;
constexpr float DODGE_CLEARANCE = 0.7f;
/// A bullet of a boss's cross is kept this far off, and so is the middle of a mark where a bullet falls: its reach and
/// the body.
constexpr float CROSS_CLEARANCE = 1.6f;
constexpr float LANDING_CLEARANCE = 1.1f;
/// An enemy dashing faster than this, from within this reach and aimed this straight at the player, is stepped away
/// from across its way.
constexpr float CHARGE_SPEED = 8;
constexpr float CHARGE_LOOKOUT = 7;
constexpr float CHARGE_AIM = 0.8f;
/// The panels of the HUD, the minimap and the touch controls, by the paths of their objects under those named first,
/// which hide what lies behind them.
constexpr std::pair<std::string_view, std::string_view> PANELS[] = {
    {"HUD", "Safe/Status"},       {"HUD", "Safe/KeyHints"},       {"HUD", "Safe/Joystick/Base"},
    {"HUD", "Safe/ShootButton"},  {"HUD", "Safe/InteractButton"}, {"HUD", "Safe/SwapButton"},
    {"Coins", "SafeArea/Plate"},  {"Minimap", "Safe Area/Frame"}, {"Boss HUD", "Bars"},
    {"Pause", "Safe/TouchPause"},
};
}  // namespace

void Perception::LookAtScreen() {
    _camera = Camera::Main();
    _covered.clear();
    if (!_options.onScreenOnly) return;
    for (const auto& [root, path] : PANELS) {
        const Ref<Object> top = Scenes::FindNamed(root);
        const Ref<Object> panel = top && top->IsActive() ? top->Find(path) : Ref<Object>();
        if (panel && panel->IsActive()) _covered.push_back(RectTransform::Of(*panel).ScreenRect());
    }
}

bool Perception::Sees(Vec2 place) const {
    if (!_options.onScreenOnly) return true;
    if (!_camera) return false;
    if (!Rect{Vec2(0), Vec2(1)}.Contains(_camera->WorldToViewport(place))) return false;
    const Vec2 pixel = _camera->WorldToScreen(place);
    return std::ranges::none_of(_covered, [&](const Rect& panel) { return panel.Contains(pixel); });
}

void Perception::Look(float seconds) {
    LookAtScreen();
    Glimpse glimpse{.seconds = seconds};
    const Glimpse& last = _glimpses.empty() ? glimpse : _glimpses.back();
    const float since = _glimpses.empty() ? 0 : seconds - last.seconds;
    for (Ref<Entity>& entity : GameState::LivingEnemies()) {
        const bool seen = Sees(entity->Position());
        if (!seen) {
            // Where a marker points, an enemy stands that far off: a player can make for it.
            const Ref<Object> marker = entity->GetObject().Find(MARKER);
            if (marker && marker->IsActive())
                glimpse.marked.push_back({.entity = entity, .position = entity->Position()});
            continue;
        }
        const HealthSystem& health = *entity->GetHealthSystem();
        Enemy enemy{.entity = entity, .position = entity->Position()};
        const auto before =
            std::ranges::find_if(last.enemies, [&](const Enemy& seen) { return seen.entity == entity; });
        if (before != last.enemies.end() && since > 0) enemy.velocity = (enemy.position - before->position) / since;
        enemy.health = health.Health() + health.Shield();
        enemy.shielded = health.Invulnerable();
        enemy.boss = GameState::IsBoss(*entity);
        enemy.dashing = entity->IsDashed();
        const Ref<Animator>& animator = entity->EntityAnimator();
        enemy.charging = animator && (animator->GetBool(WINDING_UP) || animator->GetBool(CHARGING));
        glimpse.enemies.push_back(std::move(enemy));
    }
    if (PoolManager::Instance) {
        for (Ref<BaseProyectile>& shot : PoolManager::Instance->GetObject().GetComponentsInChildren<BaseProyectile>()) {
            if (!shot->IsInFlight() || shot->ProyectileTeam() != TeamEnum::Enemy || !Sees(shot->Position())) continue;
            glimpse.shots.push_back({.shot = shot, .position = shot->Position(), .direction = shot->Direction()});
        }
    }
    for (const Ref<DropBullet>& bullet : Scenes::FindComponents<DropBullet>()) {
        const Ref<Collider> collider = bullet->GetComponent<Collider>();
        if (collider && collider->IsActiveAndEnabled() && Sees(bullet->Position())) {
            glimpse.crossBullets.push_back(bullet->Position());
        }
    }
    for (const Ref<AirBullet>& bullet : Scenes::FindComponents<AirBullet>()) {
        if (Sees(bullet->Position())) glimpse.landings.push_back(bullet->Position());
    }
    // A line of fire crosses the whole room: the part in view is enough to read it.
    for (const Ref<FirePatternsBehaviour>& attack : Scenes::FindComponents<FirePatternsBehaviour>()) {
        for (const Ref<LineRenderer>& beam : attack->Beams()) {
            if (beam->Points().size() >= 2) glimpse.beams.emplace_back(beam->Points().front(), beam->Points().back());
        }
    }

    _glimpses.push_back(std::move(glimpse));
    // The newest glimpse that is a reaction time old is what is known; older ones are no longer needed.
    while (_glimpses.size() > 1 && seconds - _glimpses[1].seconds >= _options.reactionSeconds - 1e-4f) {
        _glimpses.pop_front();
    }
    if (seconds - _glimpses.front().seconds >= _options.reactionSeconds - 1e-4f) _known = _glimpses.front();
}

const Perception::Enemy* Perception::Find(const Entity& enemy) const {
    const auto seen =
        std::ranges::find_if(_known.enemies, [&](const Enemy& known) { return known.entity.Get() == &enemy; });
    return seen == _known.enemies.end() ? nullptr : &*seen;
}

std::optional<Vec2> Perception::WayAside(Vec2 here) const {
    const Glimpse& known = _known;
    std::optional<Vec2> aside;
    float soonest = DODGE_LOOKAHEAD;
    // A charge is seen in its wind-up, and by how fast an enemy comes on: the player steps across its way.
    for (const Enemy& enemy : known.enemies) {
        const Vec2 toHero = here - enemy.position;
        if (Length(toHero) > CHARGE_LOOKOUT || Length(toHero) < 1e-3f) continue;
        const bool rushing = enemy.dashing && Length(enemy.velocity) > CHARGE_SPEED &&
                             glm::dot(Normalized(enemy.velocity), Normalized(toHero)) > CHARGE_AIM;
        if (!enemy.charging && !rushing) continue;
        const Vec2 way = rushing ? Normalized(enemy.velocity) : Normalized(toHero);
        const Vec2 across(-way.y, way.x);
        aside = glm::dot(across, toHero) >= 0 ? across : -across;
        soonest = 0;
    }
    if (aside) return aside;
    // The bullets of a boss's cross, flying in or drifting apart, are kept at arm's length, and the marks of those
    // that fall from the sky are stepped off.
    Vec2 away(0);
    const auto keepOff = [&](const std::vector<Vec2>& bullets, float clearance) {
        for (const Vec2 bullet : bullets) {
            const Vec2 fromBullet = here - bullet;
            const float distance = Length(fromBullet);
            if (distance >= clearance) continue;
            // From the very middle, any way out will do.
            away += distance < 1e-3f ? Vec2(clearance, 0) : fromBullet / distance * (clearance - distance);
        }
    };
    keepOff(known.crossBullets, CROSS_CLEARANCE);
    keepOff(known.landings, LANDING_CLEARANCE);
    if (Length(away) > 1e-3f) return Normalized(away);
    // A shot is dodged once it has been seen for a reaction time, along the line it was seen on.
    for (const Shot& shot : known.shots) {
        const Vec2 toHero = here - shot.position;
        const float ahead = glm::dot(toHero, shot.direction);
        const Vec2 offset = toHero - shot.direction * ahead;
        if (ahead < 0 || ahead > soonest || Length(offset) > DODGE_CLEARANCE) continue;
        soonest = ahead;
        aside = Length(offset) > 0.05f ? Normalized(offset) : Vec2(-shot.direction.y, shot.direction.x);
    }
    return aside;
}

void Perception::Forget() {
    _glimpses.clear();
    _known = {};
}

}  // namespace duskar
