/*
 * Adapts the invocation attack to raise some minions as golems and to lower the AI's chances until
 * it is ready again. TriggerBehaviour and ReadyAgain are a pair: what the first sets to 0.4 the
 * second puts back to 1.
 */
#include "ai/behaviours/nigromante/nigromante_invocation_behaviour.h"

#include "ai/enemy_ai.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "entities/profile/entity_profile.h"

namespace duskar {
namespace {

/// While his minions live, he picks a special attack only this often, and makes plain ones in between.
constexpr float CHANCES_WITH_MINIONS = 0.4f;
constexpr int RAISE_CLIP = 1;

}  // namespace

void NigromanteInvocationBehaviour::Start() {
    InvocationBehaviour::Start();
    _golemProfile = DungeonPhaseManager::Instance->GetProfileFiltered("Golem", 0);
}

void NigromanteInvocationBehaviour::TriggerBehaviour() {
    IsReady = false;
    GetComponent<EnemyAI>()->SetChances(CHANCES_WITH_MINIONS);
    InvocationBehaviour::TriggerBehaviour();
}

void NigromanteInvocationBehaviour::PlaySoundSpawnEnemies(int /*index*/) {
    // The index passed in is dropped, so each call plays the same clip.
    InvocationBehaviour::PlaySoundSpawnEnemies(RAISE_CLIP);
}

void NigromanteInvocationBehaviour::OnEnemySpawned(EntityProfile& minion) {
    // Unhurt, a count of 0 gives a golem and 1 keeps the minion's own profile; once hurt, 0 and 1
    // both give golems. Without a golem profile none is changed.
    if (_golemProfile && static_cast<int>(MinionsSummoned().size()) < GolemsToSpawn())
        minion.SetEntityProfileSO(_golemProfile);
}

void NigromanteInvocationBehaviour::ReadyAgain() {
    InvocationBehaviour::ReadyAgain();
    GetComponent<EnemyAI>()->SetChances(1);
}

}  // namespace duskar
