/*
 * Drives an endless patrol in which a boss runs to a corner, shoots for a while, runs to the
 * centre and goes on to the next corner. TriggerBehaviour starts IRun, which awaits IRunTo and
 * IShootAtPlayer by turns and moves the shared route on after each round. Start must have found a
 * route first, because IRun uses it unchecked. Props are broken separately, through the trigger
 * callback.
 */
#include "ai/behaviours/monko/monko_behaviour.h"

#include "ai/entity_ai.h"
#include "entities/targeting/selection_target.h"
#include "entities/weapons/gun_behaviour.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr std::string_view IS_SHOOTING = "IsShooting";
/// The whole room.
constexpr float SIGHT_RADIUS = 28;
constexpr float GUN_SCALE = 1.25f;
constexpr float MIN_RADIUS_POS = 1;
constexpr float MAX_TIME_TO_CORRECT_DIR = 1;
constexpr int DAMAGE_TO_PROPS = 999;
/// At each corner while unhurt.
constexpr float TIME_SHOOTING = 2;

}  // namespace

void MonkoBehaviour::Start() {
    EntityBehaviour::Start();
    GetComponent<EntityAI>()->GetSelectionTarget()->SetFilterRadius(SIGHT_RADIUS);
    BoxCollider& hitBox = *GetComponent<BoxCollider>();
    // Clears only the Prop bit and leaves the other excluded layers as they were, so that the hit
    // box can meet the props OnTriggerEnter breaks.
    hitBox.SetExcludeLayers(hitBox.ExcludeLayers() & ~LayerMask::Named({"Prop"}));
    Gun().GunTransform()->SetLocalScale(Gun().GunTransform()->LocalScale() * GUN_SCALE);

    _route = CornerRoute::Beside(GetObject());
    // IsReady is what keeps IRun from being started without a route.
    IsReady = _route.has_value();
}

void MonkoBehaviour::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> prop = other.GetComponent<IDamageable>();
    if (prop && prop->DamageTeam() == TeamEnum::Destroyable)
        prop->Damage(DAMAGE_TO_PROPS, &Gun(), {.showPopup = false});
}

void MonkoBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IRun());
}

Routine MonkoBehaviour::IRun() {
    // Step is the loop's increment, so the route moves on only after the run to the centre.
    for (int visited = 0;; _route->Step()) {
        co_await IRunTo(_route->Current());
        // With four corners, arrivals one to four leave the direction alone; the fifth makes
        // visited 5, which sets it back to 0 and reverses the route.
        if (++visited > _route->Count()) {
            visited = 0;
            _route->Reverse();
        }
        co_await IShootAtPlayer();
        co_await IRunTo(_route->Center());
    }
}

// He never halts on arrival: he runs on the way he was going while he shoots, until he steers at the next point.
Routine MonkoBehaviour::IRunTo(Vec2 point) {
    EntityAI& ai = *GetComponent<EntityAI>();
    float untilSteering = 0;
    // The body runs before the distance is tested, so even a point already within reach is steered
    // at once and costs a frame.
    do {
        // Starts at zero, so the first pass steers at once; after that the same point is given
        // again about every second.
        if (untilSteering <= 0) {
            ai.SetMovementPosition(point);
            untilSteering = MAX_TIME_TO_CORRECT_DIR;
        }
        untilSteering -= Time::Delta();
        co_await NextFrame();
    } while (Distance(Position(), point) > MIN_RADIUS_POS);
}

Routine MonkoBehaviour::IShootAtPlayer() {
    // Two seconds unhurt, five once hurt, six below half health and seven below 30%. It is read
    // once, so a wound taken while shooting changes only the next stop.
    const float seconds = ByHealth(TIME_SHOOTING, {{1, 5}, {0.5f, 6}, {0.3f, 7}});
    BodyAnimator().SetBool(IS_SHOOTING, true);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        Gun().Shoot();
        co_await NextFrame();
    }
    BodyAnimator().SetBool(IS_SHOOTING, false);
}

void MonkoBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    IsReady = _route.has_value();
    // IShootAtPlayer may be stopped halfway, before it clears its animator flag, so the flag is
    // cleared below. The route keeps its place and direction, while the count of visits starts
    // again with the next IRun.
    StopAllRoutines();
    BodyAnimator().SetBool(IS_SHOOTING, false);
}

}  // namespace duskar
