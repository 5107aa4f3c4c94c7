/*
 * Runs an enemy as a loop of states. Wandering strolls round the start position until a target is
 * selected, then Chase runs to where the target was last seen and decides each frame between a
 * special attack, a plain one and walking on. Both attacks lead back to Chase, and a lost trail
 * leads back to Wandering. Enemies set to wait share one turn, taken on entering Attack and given
 * back after the shot or when the state is cut short.
 */
#include "ai/enemy_ai.h"

#include <limits>

#include "ai/bodies/bot.h"
#include "ai/enemy_turns_manager.h"
#include "ai/entity_behaviour.h"
#include "entities/health/health_system.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/utils/chance.h"
#include "platform/assets/fields.h"
#include "platform/navigation/nav_agent.h"

namespace duskar {
namespace {

constexpr float MIN_TARGET_OFFSET = 0.2f;
constexpr float MAX_TARGET_OFFSET = 1.2f;

constexpr float MIN_WANDER_RADIUS = 1.9f;
constexpr float MAX_WANDER_RADIUS = 5.7f;
/// After this long it gives up on a stroll and starts another.
constexpr float WANDER_SECONDS = 3;

constexpr float MIN_SIDE_STEP = 0.5f;
constexpr float MAX_SIDE_STEP = 1;
/// Degrees from straight back.
constexpr float MIN_SIDE_STEP_ANGLE = 30;
constexpr float MAX_SIDE_STEP_ANGLE = 150;

/// The first attack of a chase is announced for this many cooldowns.
constexpr float FIRST_ATTACK_COOLDOWNS = 2;
/// The turn passes on a little before its holder could attack again, so that another gets it.
constexpr float TURN_SHARE = 0.91f;

Vec2 RandomPointWithin(float minRadius, float maxRadius) {
    const Vec2 point = Random::InsideUnitCircle();
    return point * Random::Range(minRadius, maxRadius);
}

}  // namespace

void EnemyAI::Describe(Fields<EnemyAI>& fields) {
    EntityAI::Describe(fields);
    fields.Optional("idleAtBeggining", &EnemyAI::_idleAtBeggining);
    fields.Optional("waitAttack", &EnemyAI::_waitAttack);
}

void EnemyAI::OnEnable() {
    EntityAI::OnEnable();
    _hasLastViewPoint = false;
    _startPosition = Position();
    _targetOffset = GetRandomOffset();
    _consecutiveAttacks = false;
    StopMovement();
    // This comes last because the state's routine runs at once, and Wandering already reads the
    // start position and the offset.
    SetState(_idleAtBeggining ? EntityState::Idle : EntityState::Wandering);
}

Vec2 EnemyAI::GetRandomOffset() { return RandomPointWithin(MIN_TARGET_OFFSET, MAX_TARGET_OFFSET); }

void EnemyAI::MoveToTarget(Vec2 point) { EntityAI::MoveToTarget(point + _targetOffset); }

float EnemyAI::Distance() const {
    return HasTarget() ? duskar::Distance(Position(), Target().Position()) : std::numeric_limits<float>::max();
}

// A distance of 2 on an object of scale 1.5 gives a reach of 3.
void EnemyAI::SetAttackDistance(float distance) { EntityAI::SetAttackDistance(distance * GetObject().LocalScale().x); }

void EnemyAI::UpdateStartPosition(Vec2 point) {
    _startPosition = point;
    if (State() == EntityState::Wandering) SetWandering();
}

void EnemyAI::GameManager_OnGameLogicRestart() {
    if (GetBot()->GetHealthSystem()->IsDead()) return;
    // A boss sleeps through the opening of its level, and wakes when its card is gone.
    if (_idleAtBeggining) return;
    _consecutiveAttacks = false;
    // A special attack under way is left to finish, and its routine then returns to Chase by
    // itself.
    if (_isDoingBehaviour) return;
    SetWandering();
    // The routine has already steered inside `SetWandering`, so the stop must follow it to have
    // effect; steering resumes on the next frame.
    StopMovement();
}

void EnemyAI::GameManager_OnGameLogicStopped() {
    if (_isDoingBehaviour) return;
    SetIdle();
    StopMovement();
}

Routine EnemyAI::Idle() { co_await NextFrame(); }

Routine EnemyAI::Follow() {
    co_await Seconds(_aiUpdateDelay);
    SetState(EntityState::Chase);
}

Routine EnemyAI::Wandering() {
    Agent()->SetStoppingDistance(0);
    // The tracker is a routine of its own, so that it outlives the changes between Chase and the
    // attacks; it ends when wandering begins again.
    _coLastViewPoint.Stop();
    OnEnemyWandering.Raise();
    SetRandomTarget();

    for (float strolled = 0; !HasTarget(); strolled += Time::Delta()) {
        MoveToTarget();
        if (!Agent()->HasPath() || strolled >= WANDER_SECONDS) {
            SetRandomTarget();
            strolled = 0;
        }
        co_await NextFrame();
    }
    _hasLastViewPoint = true;
    // It runs at once and so fills in the last view point before Chase heads for it.
    _coLastViewPoint = StartRoutine(IUpdateLastViewPoint());
    SetState(EntityState::Chase);
}

void EnemyAI::SetRandomTarget() {
    MoveToTarget(_startPosition + RandomPointWithin(MIN_WANDER_RADIUS, MAX_WANDER_RADIUS));
}

Routine EnemyAI::IUpdateLastViewPoint() {
    while (true) {
        if (HasTarget()) _lastViewPoint = Target().Position();
        co_await NextFrame();
    }
}

Routine EnemyAI::Chase() {
    _waitingBehaviour = false;
    _wanderingAround = false;
    _timeTryBehaviour = 0;
    ResetAttackDistance();
    OnEnemyChase.Raise();
    // After an attack it stands out the cooldown here. Without turns, Attack waits a second one: a
    // cooldown of 0.5 puts at least 1 second between shots.
    if (_consecutiveAttacks) {
        co_await Seconds(_attackCooldown);
        co_await Until([this] { return GetBot()->GetGunBehaviour()->CanShoot(); });
    }

    while (_hasLastViewPoint && HandleMovement()) {
        if (HandleBehaviour()) co_return SetState(EntityState::TriggerBehaviour);
        // While it closes in for a special attack, plain ones are held back.
        if (!_waitingBehaviour && HandleAttack()) co_return SetState(EntityState::Attack);
        co_await NextFrame();
    }
    _hasLastViewPoint = false;
    SetWandering();
}

bool EnemyAI::HandleMovement() {
    if (_wanderingAround) {
        MoveToTarget();
        if (!Agent()->HasPath() || EnemyTurnsManager::IsTurnUnlocked()) _wanderingAround = false;
        return true;
    }
    MoveToTarget(_lastViewPoint);
    // A visible target keeps the chase going even when no path leads there.
    return Agent()->HasPath() || HasTarget();
}

bool EnemyAI::HandleBehaviour() {
    if (_entityBehaviourList.empty()) return false;
    // The timer also runs while a pick is waiting. With the default 2 seconds, a pick that has not
    // come within reach by then is rolled again, and may be replaced or dropped.
    if (_timeTryBehaviour >= _timeBetweenBehaviours && _canDoBehaviour) RollBehaviour();
    if (_waitingBehaviour) {
        _attackDistance = _currentBehaviour->TriggerDistance();
        if (Distance() <= _attackDistance) {
            _consecutiveAttacks = false;
            return true;
        }
    }
    _timeTryBehaviour += Time::Delta();
    return false;
}

void EnemyAI::RollBehaviour() {
    const auto isReady = [](const Ref<EntityBehaviour>& behaviour) { return behaviour && behaviour->IsReady; };
    _currentBehaviour = UtilsClass::PickRandom(_entityBehaviourList, isReady);
    _waitingBehaviour = _currentBehaviour && UtilsClass::IsLikely(EntityChancesBehaviour());
    _timeTryBehaviour = 0;
    ResetAttackDistance();
}

bool EnemyAI::HandleAttack() {
    if (_wanderingAround) return false;
    // Without a target the distance is the largest float, so losing sight also ends the series,
    // and the next attack gets the long wait again.
    if (EntityChancesBehaviour() == 1 || Distance() >= _attackDistance) {
        _consecutiveAttacks = false;
        return false;
    }
    if (!_waitAttack || EnemyTurnsManager::IsTurnUnlocked()) return true;
    StartSideStep();
    return false;
}

void EnemyAI::StartSideStep() {
    _wanderingAround = true;
    Agent()->SetStoppingDistance(0);
    const float length = Random::Range(MIN_SIDE_STEP, MAX_SIDE_STEP);
    // If the last shot went right, at 0 degrees, back is 180 and the step heads for somewhere from
    // 210 to 330 degrees.
    const float back = AngleOf(-GetBot()->GetGunBehaviour()->LastDir());
    MoveToTarget(Position() + DirectionOf(back + Random::Range(MIN_SIDE_STEP_ANGLE, MAX_SIDE_STEP_ANGLE)) * length);
}

Routine EnemyAI::Attack() {
    if (_waitAttack) {
        EnemyTurnsManager::LockTurn(*this);
        _isUsingTurn = true;
    }
    StopMovement();
    if (!_consecutiveAttacks) {
        co_await Seconds(FIRST_ATTACK_COOLDOWNS * _attackCooldown);
    } else if (!_waitAttack) {
        co_await Seconds(_attackCooldown);
    }

    OnAttack();
    if (!IsAttack()) co_return;
    // The flag is cleared before the state changes, or `OnStateExit` would release the turn a
    // second time, with no delay.
    if (std::exchange(_isUsingTurn, false)) {
        // A cooldown of 1 and a fire rate value of 0.5 keep the turn taken for 1.5 * 0.91 = 1.365
        // seconds.
        EnemyTurnsManager::UnlockTurn((_attackCooldown + GetBot()->GetGunBehaviour()->GunFireRate()) * TURN_SHARE);
    }
    _consecutiveAttacks = true;
    SetState(EntityState::Chase);
}

void EnemyAI::OnStateExit() {
    // An attack that is cut short gives the turn back, or nobody would ever have it again.
    if (!std::exchange(_isUsingTurn, false) || !EnemyTurnsManager::Instance) return;
    // Another enemy may have taken the turn over since, and its hold must not be released.
    if (EnemyTurnsManager::Instance->EnemyAttacking() == this) EnemyTurnsManager::UnlockTurn(0);
}

Routine EnemyAI::TriggerBehaviour() {
    if (!_currentBehaviour) co_return;
    co_await IRunCurrentBehaviour();
    if (!_currentBehaviour) co_return;

    EndBehaviour();
    if (_timeBetweenBehaviours > 0) {
        _canDoBehaviour = false;
        // The rest runs alongside the roll timer, which Chase sets back to 0 on entry.
        Invoke(&EnemyAI::ResetCanDoBehaviour, _timeBetweenBehaviours);
    }
    SetState(EntityState::Chase);
}

}  // namespace duskar
