/*
 * Runs one state routine at a time and keeps a walking direction that is sent to listeners at each
 * physics step. Steering methods only change that direction, taking it from the agent's planned
 * corners or straight from a point. The agent plans, the body moves, and `UpdateAIPosition` keeps
 * the two together. Special attacks are prepared, triggered and awaited here, while derived
 * classes choose when.
 */
#include "ai/entity_ai.h"

#include "ai/bodies/bot.h"
#include "ai/entity_behaviour.h"
#include "dungeon/flow/game_manager.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/targeting/selection_target.h"
#include "framework/utils/world_effects.h"
#include "platform/navigation/nav_agent.h"

namespace duskar {

void EntityAI::Describe(Fields<EntityAI>& fields) {
    fields.Required("selectionTarget", &EntityAI::_selectionTarget);
    fields.Required("agent", &EntityAI::_agent);
    fields.Optional("aiUpdateDelay", &EntityAI::_aiUpdateDelay);
}

void EntityAI::OnCreate() { _bot = GetComponent<Bot>(); }

void EntityAI::OnEnable() {
    GameManager::Instance->OnGameLogicStopped.Subscribe(this, &EntityAI::GameManager_OnGameLogicStopped);
    GameManager::Instance->OnGameLogicRestart.Subscribe(this, &EntityAI::GameManager_OnGameLogicRestart);
}

void EntityAI::Start() { _bot->GetHealthSystem()->OnDamage.Subscribe(this, &EntityAI::HealthSystem_OnDamage); }

void EntityAI::FixedUpdate() { OnMove(_movementInput); }

void EntityAI::OnDisable() {
    // This precedes the check for the game manager, so the state is wound up even when the manager
    // is already gone.
    OnStateExit();
    if (!GameManager::Instance) return;
    GameManager::Instance->OnGameLogicStopped.UnsubscribeAll(this);
    GameManager::Instance->OnGameLogicRestart.UnsubscribeAll(this);
}

void EntityAI::SetState(EntityState state) {
    OnStateExit();
    _entityState = state;
    _stateRoutine.Stop();
    // Say Wandering is entry 5 and at once enters Chase as entry 6. Back in the outer call 5 no
    // longer matches, so Wandering's handle is stopped and Chase's is kept.
    const uint32_t entry = ++_stateEntries;
    if (!GetObject().IsActive()) return;

    // The routine runs at once, and may have moved on to another state before there is a handle to stop it by.
    RoutineHandle started = StartStateRoutine();
    if (entry == _stateEntries) {
        _stateRoutine = std::move(started);
    } else {
        started.Stop();
    }
}

RoutineHandle EntityAI::StartStateRoutine() {
    switch (_entityState) {
        case EntityState::Idle: return StartRoutine(Idle());
        case EntityState::Wandering: return StartRoutine(Wandering());
        case EntityState::Follow: return StartRoutine(Follow());
        case EntityState::Chase: return StartRoutine(Chase());
        case EntityState::Attack: return StartRoutine(Attack());
        case EntityState::TriggerBehaviour: return StartRoutine(TriggerBehaviour());
        case EntityState::Waiting: break;
    }
    return {};
}

void EntityAI::MoveToTarget() {
    if (_agent->RemainingDistance() <= _agent->StoppingDistance()) return StopMovement();
    const std::vector<Vec2>& corners = _agent->Corners();
    // Heads from the first corner to the second: from (0, 0) to (3, 4) gives (0.6, 0.8). With
    // fewer than two corners the previous direction stands.
    if (corners.size() >= 2) _movementInput = Normalized(corners[1] - corners[0]);
}

void EntityAI::MoveToTarget(Vec2 point) {
    _agent->SetDestination(point);
    MoveToTarget();
}

void EntityAI::MoveToTarget(const Entity& entity) { MoveToTarget(entity.Position()); }

void EntityAI::SetMovementPosition(Vec2 point) { _movementInput = Normalized(point - Position()); }

// The mesh keeps its distance from the walls for the circle that the body walks with, which is centred on the object.
void EntityAI::UpdateAIPosition() {
    if (UtilsClass::IsOnWalkableArea(Position())) {
        _agent->SetNextPosition(Position());
    } else {
        GetObject().SetPosition(_agent->NextPosition());
    }
}

void EntityAI::TeleportPosition(Vec2 point) {
    GetObject().SetPosition(point);
    if (UtilsClass::IsOnWalkableArea(point)) _agent->Warp(point);
}

bool EntityAI::HasTarget() const { return _selectionTarget->HasSelection(); }

Entity& EntityAI::Target() const { return *_selectionTarget->Selectable(); }

// Sets the reach in use and the stored one that `ResetAttackDistance` goes back to. A special
// attack's trigger distance replaces only the first.
void EntityAI::SetAttackDistance(float distance) { _attackDistance = _currentAttackDistance = distance; }

void EntityAI::SetTargetDetector(LayerMask filterMask, LayerMask raycastMask) {
    _selectionTarget->SetLayersMask(filterMask, raycastMask);
}

void EntityAI::Clean() {
    // Letting go first empties `_currentBehaviour`, which ends the wait of a routine that is still
    // running the attack.
    EndBehaviour();
    _entityBehaviourList.clear();
    for (const Ref<EntityBehaviour>& behaviour : GetObject().GetComponents<EntityBehaviour>()) {
        behaviour->DestroyComponent();
    }
}

Routine EntityAI::IRunCurrentBehaviour() {
    StopMovement();
    co_await Seconds(_currentBehaviour->PreparationTime());
    // The attack may have been destroyed during its preparation, so it is checked again before it
    // is triggered.
    if (_currentBehaviour && !_isDoingBehaviour) {
        _isDoingBehaviour = true;
        _currentBehaviour->TriggerBehaviour();
    }
    co_await Until([this] { return !_currentBehaviour || _currentBehaviour->OnEndBehaviour; });
}

void EntityAI::EndBehaviour() {
    _currentBehaviour = {};
    _isDoingBehaviour = false;
    ResetAttackDistance();
}

void EntityAI::HealthSystem_OnDamage() {
    // Damage wakes an idle enemy straight into Attack, without a chase first. A boss stays idle,
    // whatever hits it.
    if (IsIdle() && _bot->GetEntityProfile()->GetEntityType() != EntityType::Boss) SetState(EntityState::Attack);
}

}  // namespace duskar
