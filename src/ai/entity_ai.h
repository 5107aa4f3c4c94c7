#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class Bot;
class Entity;
class EntityBehaviour;
class NavAgent;
class SelectionTarget;

enum class EntityState { Idle, Wandering, Follow, Chase, Attack, TriggerBehaviour, Waiting };

/// The mind of an enemy, a boss or the pet. It decides where the body walks, when it makes a plain attack and when a
/// special one runs, and tells the body through its two events.
///
/// Each state but `Waiting` is the routine of the same name, which runs until the next state is entered.
class EntityAI : public Component {
public:
    static void Describe(Fields<EntityAI>& fields);

    Event<> OnAttackPressed;
    /// Each physics step: the way to walk, of length 1 or zero.
    Event<Vec2> OnMovementInput;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    const Ref<Bot>& GetBot() const { return _bot; }
    const Ref<NavAgent>& Agent() const { return _agent; }
    const Ref<SelectionTarget>& GetSelectionTarget() const { return _selectionTarget; }

    // State

    EntityState State() const { return _entityState; }
    /// An inactive object takes the state, and does not run it.
    void SetState(EntityState state);
    void SetIdle() { SetState(EntityState::Idle); }
    void SetWandering() { SetState(EntityState::Wandering); }
    bool IsIdle() const { return _entityState == EntityState::Idle; }
    bool IsChase() const { return _entityState == EntityState::Chase; }
    bool IsAttack() const { return _entityState == EntityState::Attack; }
    /// It stands in the preparation time of a special attack.
    bool IsPreparingBehaviour() const { return _entityState == EntityState::TriggerBehaviour && !_isDoingBehaviour; }

    // Walking

    /// Steers along the path that is planned.
    void MoveToTarget();
    /// Plans a path there, and steers along it.
    virtual void MoveToTarget(Vec2 point);
    void MoveToTarget(const Entity& entity);
    /// Steers straight there, whatever is in the way.
    void SetMovementPosition(Vec2 point);
    void StopMovement() { _movementInput = Vec2(0); }
    /// Tells the body at once, ahead of the next physics step.
    void OnMove(Vec2 direction) const { OnMovementInput.Raise(direction); }
    /// Brings the agent to the body, or the body back to the agent when it has left the walkable ground.
    void UpdateAIPosition();
    void TeleportPosition(Vec2 point);

    // Fighting

    virtual bool HasTarget() const;
    /// How far the target is.
    virtual float Distance() const = 0;
    /// The reach of plain attacks.
    virtual void SetAttackDistance(float distance);
    void SetAttackCooldown(float seconds) { _attackCooldown = seconds; }
    void SetTargetDetector(LayerMask filterMask, LayerMask raycastMask);

    /// The chance, 0..1, that a special attack that was picked is made. At exactly 1 there are no plain attacks.
    float EntityChancesBehaviour() const { return _entityChancesBehaviour; }
    void SetChances(float probability) { _entityChancesBehaviour = probability; }
    void AddBehaviours(const Ref<EntityBehaviour>& behaviour) { _entityBehaviourList.push_back(behaviour); }
    /// Forgets and destroys every special attack.
    void Clean();

protected:
    virtual void GameManager_OnGameLogicRestart() {}
    virtual void GameManager_OnGameLogicStopped() {}

    virtual Routine Idle() = 0;
    virtual Routine Wandering() = 0;
    virtual Routine Follow() = 0;
    virtual Routine Chase() = 0;
    virtual Routine Attack() = 0;
    virtual Routine TriggerBehaviour() = 0;
    /// The state is being left, or cut short with its object.
    virtual void OnStateExit() {}

    void OnAttack() const { OnAttackPressed.Raise(); }
    /// The selected entity; there must be one.
    Entity& Target() const;
    /// Goes back from a special attack's trigger distance to the weapon's reach.
    void ResetAttackDistance() { _attackDistance = _currentAttackDistance; }
    /// Stands for the current special attack's preparation, starts it and waits for its end. Ends early, with
    /// `_currentBehaviour` empty, when the attack is destroyed.
    Routine IRunCurrentBehaviour();
    /// Lets go of the special attack.
    void EndBehaviour();

    /// Seconds in `Follow`.
    float _aiUpdateDelay = 0.06f;
    float _attackDistance = 0.5f;
    float _attackCooldown = 0;

    std::vector<Ref<EntityBehaviour>> _entityBehaviourList;
    /// Picked, and awaited or running.
    Ref<EntityBehaviour> _currentBehaviour;
    bool _isDoingBehaviour = false;

private:
    RoutineHandle StartStateRoutine();
    void HealthSystem_OnDamage();

    Ref<SelectionTarget> _selectionTarget;
    Ref<NavAgent> _agent;
    Ref<Bot> _bot;

    EntityState _entityState = EntityState::Idle;
    RoutineHandle _stateRoutine;
    uint32_t _stateEntries = 0;  // tells whether a state has already led to another
    Vec2 _movementInput{0};
    float _currentAttackDistance = 0.5f;
    float _entityChancesBehaviour = 0.3f;
};

}  // namespace duskar
