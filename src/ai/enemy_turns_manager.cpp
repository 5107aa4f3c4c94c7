/*
 * Keeps the turn as a holder and a pending flag. A release raises the flag first, and the delayed
 * call then clears both together.
 */
#include "ai/enemy_turns_manager.h"

#include "ai/enemy_ai.h"

namespace duskar {

bool EnemyTurnsManager::IsTurnUnlocked() { return !Instance->_enemyAttacking && !Instance->_isWaitingToRemove; }

void EnemyTurnsManager::LockTurn(EnemyAI& enemy) { Instance->_enemyAttacking = &enemy; }

void EnemyTurnsManager::UnlockTurn(float seconds) {
    Instance->_isWaitingToRemove = true;
    Instance->Invoke(&EnemyTurnsManager::UnlockFinished, seconds);
}

void EnemyTurnsManager::UnlockFinished() {
    _enemyAttacking = {};
    _isWaitingToRemove = false;
}

}  // namespace duskar
