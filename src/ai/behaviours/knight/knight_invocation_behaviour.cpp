/*
 * Adds weapons and rallying to a base-class summoning. Start equips the boss and launches an
 * endless routine that moves the minions' start position to the boss; TriggerBehaviour sets how
 * many minions to arm, and OnEnemySpawned uses that number up.
 */
#include "ai/behaviours/knight/knight_invocation_behaviour.h"

#include "ai/enemy_ai.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_list.h"
#include "framework/audio/audio_manager.h"

namespace duskar {
namespace {

constexpr int SOUND_REFERENCE = 0;
constexpr float MINIONS_PER_SPARE_WEAPON = 1.33f;
constexpr float RALLY_SECONDS = 6.19f;

}  // namespace

void KnightInvocationBehaviour::Start() {
    InvocationBehaviour::Start();
    const std::vector<const WeaponBaseSO*>& weapons = Kind().weaponList->GetItemList();
    // An empty list throws here, so the begin() + 1 below needs no check of its own.
    Gun().EquipWeapon(weapons.at(0), false);
    _meleeWeapons.assign(weapons.begin() + 1, weapons.end());
    StartRoutine(IRallyMinions());
}

Routine KnightInvocationBehaviour::IRallyMinions() {
    while (true) {
        // A copy, because the loop waits a frame after each minion and the summoned list may
        // change meanwhile.
        const std::vector<Ref<Object>> minions = MinionsSummoned();
        for (const Ref<Object>& minion : minions) {
            if (minion && minion->IsActive()) minion->GetComponent<EnemyAI>()->UpdateStartPosition(Position());
            co_await NextFrame();
        }
        co_await Seconds(RALLY_SECONDS);
    }
}

void KnightInvocationBehaviour::TriggerBehaviour() {
    // The fraction is dropped: 4 minions give 3 spare weapons, and 6 give 4. The count must stand
    // before the base starts to spawn.
    _spawnWithMelee = static_cast<int>(static_cast<float>(EnemiesToSpawn()) / MINIONS_PER_SPARE_WEAPON);
    InvocationBehaviour::TriggerBehaviour();
}

void KnightInvocationBehaviour::SoundDuringInvoke() {
    AudioManager::PlaySound(UtilsClass::GetReference<const AudioClip*>(Kind(), SOUND_REFERENCE));
}

void KnightInvocationBehaviour::OnEnemySpawned(EntityProfile& minion) {
    if (_spawnWithMelee <= 0) return;
    --_spawnWithMelee;
    minion.GetComponent<GunBehaviour>()->EquipWeapon(_meleeWeapons);
}

}  // namespace duskar
