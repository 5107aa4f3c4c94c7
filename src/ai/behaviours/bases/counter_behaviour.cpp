#include "ai/behaviours/bases/counter_behaviour.h"

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/weapons/gun_behaviour.h"

namespace duskar {

void CounterBehaviour::Start() {
    EntityBehaviour::Start();
    IsReady = false;
    _playerTransform = GameManager::Instance->PlayerTransform();
    GetEntity()->GetHealthSystem()->OnDamage.Subscribe(this, &CounterBehaviour::OnDamage);
}

void CounterBehaviour::OnDamage(int /*amount*/) {
    if (!IsEnabled()) return;
    OnEndBehaviour = false;
    HealthSystem& health = *GetEntity()->GetHealthSystem();
    if (health.IsDead()) return health.OnDamage.Unsubscribe(this, &CounterBehaviour::OnDamage);
    if (!_isWaitingForMelee && CheckCanAttack()) OnAttack();
}

bool CounterBehaviour::CheckCanAttack() {
    return Distance(Position(), _playerTransform->Position()) <= _meleeMaxDistance;
}

void CounterBehaviour::OnAttack() {
    Gun().SetDir(Normalized(_playerTransform->Position() - Position()));
    _isWaitingForMelee = true;
    Invoke(&CounterBehaviour::AnswerUnlessCalledOff, _delayToAttack);
}

// A counter that has been switched off and on again no longer hears of its entity's death. A restart of the game logic
// calls off nothing: an answer on its way still lands.
void CounterBehaviour::AnswerUnlessCalledOff() {
    if (IsEnabled() && !GetEntity()->GetHealthSystem()->IsDead()) {
        DoMeleeShot();
    } else {
        _isWaitingForMelee = false;
    }
}

void CounterBehaviour::DoMeleeShot() {
    _isWaitingForMelee = false;
    if (Gun().HasWeapon()) Gun().GetWeaponObject()->SetWeaponDebuff(StatsDebuffs::None);
    Gun().ForceMeleeShoot(_meleeToUse);
    IsReady = false;
    OnEndBehaviour = true;
}

// Only the flags: see `AnswerUnlessCalledOff`.
void CounterBehaviour::GameManager_OnGameLogicRestart() {
    _isWaitingForMelee = false;
    IsReady = false;
    OnEndBehaviour = false;
}

}  // namespace duskar
