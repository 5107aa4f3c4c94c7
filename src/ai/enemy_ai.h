#pragma once

#include "ai/entity_ai.h"

namespace duskar {

/// The mind of an enemy or a boss. It wanders round the place where it appeared until it sees someone, runs to where
/// it last saw them, attacks when in reach, and now and then rolls for a special attack.
class EnemyAI : public EntityAI {
public:
    static void Describe(Fields<EnemyAI>& fields);

    Event<> OnEnemyChase;
    Event<> OnEnemyWandering;

    void OnEnable() override;

    using EntityAI::MoveToTarget;
    /// Each enemy aims a little off the point in its own way, so that a group spreads out.
    void MoveToTarget(Vec2 point) override;
    /// The largest float without a target.
    float Distance() const override;
    /// Grows with the object's scale.
    void SetAttackDistance(float distance) override;

    /// Stand still when enabled, as a boss does until its introduction is over.
    void SetIdleAtBeggining(bool idle) { _idleAtBeggining = idle; }
    /// Moves the centre of its wandering.
    void UpdateStartPosition(Vec2 point);
    Vec2 StartPosition() const { return _startPosition; }

    /// Seconds of chasing between rolls for a special attack, and of rest after one.
    float TimeBetweenBehaviours() const { return _timeBetweenBehaviours; }
    void SetTimeBetweenBehaviours(float seconds) { _timeBetweenBehaviours = seconds; }

protected:
    void GameManager_OnGameLogicRestart() override;
    void GameManager_OnGameLogicStopped() override;

    Routine Idle() override;
    Routine Wandering() override;
    Routine Follow() override;
    Routine Chase() override;
    Routine Attack() override;
    Routine TriggerBehaviour() override;
    void OnStateExit() override;

private:
    static Vec2 GetRandomOffset();
    void SetRandomTarget();
    Routine IUpdateLastViewPoint();

    // The decisions of each frame of a chase.
    /// False once the trail has run out.
    bool HandleMovement();
    /// True when a special attack is due.
    bool HandleBehaviour();
    /// True when a plain attack is due.
    bool HandleAttack();

    void RollBehaviour();
    void ResetCanDoBehaviour() { _canDoBehaviour = true; }
    void StartSideStep();

    bool _idleAtBeggining = false;
    /// Attacks only when no other turn-taking enemy does.
    bool _waitAttack = false;
    float _timeBetweenBehaviours = 2;

    Vec2 _startPosition{0};
    Vec2 _targetOffset{0};
    Vec2 _lastViewPoint{0};
    bool _hasLastViewPoint = false;
    RoutineHandle _coLastViewPoint;

    /// Has stayed in reach since its last plain attack.
    bool _consecutiveAttacks = false;
    /// Has taken the turn and not yet attacked.
    bool _isUsingTurn = false;
    /// Is stepping aside while another has the turn.
    bool _wanderingAround = false;

    bool _canDoBehaviour = true;
    /// Has picked a special attack and is closing in for it.
    bool _waitingBehaviour = false;
    float _timeTryBehaviour = 0;
};

}  // namespace duskar
