/*
 * Runs two routines side by side: one throws a counted series of crosses, the other walks the boss
 * round the corners until it is stopped. The run borrows the boss's sight radius and animation
 * speed. EndRun gives the sight back, both at the normal end and on a restart, while the speed is
 * reset only on a restart. The AI is released after the last throw, but the attack stays unready
 * through its rest.
 */
#include "ai/behaviours/abbadon/cross_bullet_behaviour.h"

#include "ai/enemy_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/hazards/cross_bullet.h"
#include "entities/targeting/selection_target.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"

namespace duskar {
namespace {

constexpr std::string_view CROSS_LEFT = "CrossLeft";
constexpr std::string_view NESTED_RIGHT_HAND = "SPR_RightArm/SPR_Rightfoot/SPR_RightHand";
constexpr std::string_view RIGHT_HAND = "SPR_RightHand";

constexpr float TRIGGER_DISTANCE = 20;
constexpr float SECONDS_BETWEEN_BEHAVIOURS = 3.19f;
/// The whole room.
constexpr float SIGHT_RADIUS = 28;
constexpr float SECONDS_BEFORE_FIRST_CROSS = 0.69f;
constexpr float SECONDS_BETWEEN_CROSSES = 1.69f;
constexpr float ENRAGED_ANIMATION_SPEED = 2;
/// The swing of the arm is heard as the cross leaves the hand.
constexpr float SWISH_DELAY_SECONDS = 0.5f;
constexpr SoundOptions SWISH{.pitch = 0.6f, .volume = 0.5f};
constexpr float REST_SECONDS = 8;

constexpr float ARRIVAL_RADIUS = 1;
constexpr float PAUSE_AT_CORNER_SECONDS = 1;

}  // namespace

void CrossBulletBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    _enemyAI = GetComponent<EnemyAI>();
    SetTriggerDistance(TRIGGER_DISTANCE);
    _route = CornerRoute::Beside(GetObject());
    // ICornerRun reads the route without a check, so an attack without one must stay unready.
    IsReady = _route.has_value();
}

void CrossBulletBehaviour::Start() {
    EntityBehaviour::Start();
    // The hand hangs from the forearm, which hangs from the arm; it is found by name wherever it hangs.
    const Object& figure = BodyAnimator().GetObject();
    // The full path matches once the limbs are nested, as FirePatternsBehaviour does in its
    // OnCreate. The second search covers a hand directly under the figure, and the gun's tip
    // stands in when there is no such piece.
    _rightHand = figure.Find(NESTED_RIGHT_HAND);
    if (!_rightHand) _rightHand = figure.Find(RIGHT_HAND);
    if (!_rightHand) _rightHand = Gun().GunTip();
}

int CrossBulletBehaviour::CrossesToThrow() const {
    // The lowest limit is tested first, since a boss at 35 % also passes the later tests: he
    // throws 5, and at 60 % he throws 4.
    if (IsHealthLessThanPercentage(0.4f)) return 5;
    if (IsHealthLessThanPercentage(0.7f)) return 4;
    if (IsHurt()) return 3;
    return Random::Range(2, 4);
}

void CrossBulletBehaviour::TriggerBehaviour() {
    _enemyAI->SetTimeBetweenBehaviours(SECONDS_BETWEEN_BEHAVIOURS);
    OnEndBehaviour = false;
    StartRoutine(ICrosses());
}

Routine CrossBulletBehaviour::ICrosses() {
    SelectionTarget& sight = *_enemyAI->GetSelectionTarget();
    // The old radius must be saved before it is widened, as EndRun restores it from this field.
    _filterRadius = sight.FilterRadius();
    sight.SetFilterRadius(SIGHT_RADIUS);
    _isRunning = true;
    // Crosses from an earlier use are forgotten here, so a restart deletes only those of the
    // latest use.
    _crossBullets.clear();
    IsReady = false;
    _cornerRun = StartRoutine(ICornerRun());
    co_await Seconds(SECONDS_BEFORE_FIRST_CROSS);

    Animator& animator = BodyAnimator();
    for (int crosses = CrossesToThrow(); crosses > 0; --crosses) {
        animator.SetSpeed(ByHealth(1.0f, {{0.69f, ENRAGED_ANIMATION_SPEED}}));
        animator.SetTrigger(CROSS_LEFT);
        Invoke(&CrossBulletBehaviour::PlaySwish, SWISH_DELAY_SECONDS);
        ThrowCross();
        // The animator's speed shortens the wait: at speed 2 it is 1.69 / 2 = 0.845 seconds. The
        // speed is set anew for each cross, so a loss of health in mid-series counts from the next
        // throw.
        co_await Seconds(SECONDS_BETWEEN_CROSSES / animator.Speed());
    }

    // ICornerRun has no end of its own, so without this call he would go on running through the
    // rest.
    EndRun();
    OnEndBehaviour = true;
    co_await Seconds(REST_SECONDS);
    IsReady = true;
}

/// Each arrival turns him on to the next corner, and after as many arrivals as there are corners he turns back.
Routine CrossBulletBehaviour::ICornerRun() {
    int visited = 0;
    _enemyAI->SetMovementPosition(_route->Current());
    for (;;) {
        co_await NextFrame();
        if (Distance(Position(), _route->Current()) > ARRIVAL_RADIUS) continue;

        // With four corners, starting at 0 and going up, he visits 0, 1, 2 and 3. The fourth
        // arrival reverses the sense before the step, so he goes to 2 next.
        if (++visited >= _route->Count()) {
            visited = 0;
            _route->Reverse();
        }
        _route->Step();
        _enemyAI->StopMovement();
        co_await Seconds(PAUSE_AT_CORNER_SECONDS);
        _enemyAI->SetMovementPosition(_route->Current());
    }
}

void CrossBulletBehaviour::ThrowCross() {
    CrossBullet& cross = *PoolManager::Instance->GetPooledObject<CrossBullet>(PoolObject::CrossBullet);
    cross.SetOwner(&Gun());
    cross.SetCrossBullet(GameManager::Instance->PlayerTransform(), _shootClockwise, _rightHand, BodyAnimator().Speed());
    _crossBullets.push_back(&cross);
    // Successive crosses spin in opposite senses, and the alternation carries over from one use to
    // the next.
    _shootClockwise = !_shootClockwise;
}

void CrossBulletBehaviour::PlaySwish() { AudioManager::PlaySound(ActionType::Swish_Abbadon, SWISH); }

void CrossBulletBehaviour::EndRun() {
    _cornerRun.Stop();
    _enemyAI->StopMovement();
    // The flag lets the radius be restored once for each run. Without it, a restart before the
    // first run would set the sight to the field's initial 0.
    if (std::exchange(_isRunning, false)) _enemyAI->GetSelectionTarget()->SetFilterRadius(_filterRadius);
}

void CrossBulletBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    // The routine that would make the attack ready after its rest is stopped below, so readiness
    // is set here instead.
    IsReady = _route.has_value();
    StopAllRoutines();
    CancelInvoke(&CrossBulletBehaviour::PlaySwish);
    EndRun();
    BodyAnimator().SetSpeed(1);
    for (const Ref<CrossBullet>& cross : _crossBullets) {
        // A cross of the list may be gone or inactive by now, and only those still active are
        // deleted.
        if (cross && cross->GetObject().IsActive()) cross->DeleteCrossBullet();
    }
    _crossBullets.clear();
}

}  // namespace duskar
