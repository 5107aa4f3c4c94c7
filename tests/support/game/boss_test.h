#pragma once

#include <string_view>
#include <vector>

#include "ai/bodies/boss_entity.h"
#include "ai/entity_behaviour.h"
#include "framework/pools/pool_object.h"
#include "support/game/arena_test.h"

namespace duskar {

class BossProfileSO;

/// An arena of a boss room's size, with its corners and laser patterns, in which one boss of a real kind is fought.
class BossTest : public ArenaTest {
protected:
    BossTest();

    /// Enters a new arena of the phase that has the boss, a name such as "goblin", and lets the boss appear. Its
    /// introduction has just begun.
    void MeetBoss(std::string_view name, Vec2 position = {4, 0});
    /// The same, up to the first moment of the fight.
    void StartFight(std::string_view name, Vec2 position = {4, 0});
    /// The same with a boss that has seen the player and does nothing by itself, at that share of its health and
    /// without a shield. The player has health to spare.
    void FaceBoss(std::string_view name, float health = 1, Vec2 position = {4, 0});
    void SetBossHealth(float share) const;

    template <class T>
    Ref<T> Attack() const {
        return boss->GetComponent<T>();
    }
    /// Triggers the attack, and returns the seconds until it has ended.
    float Perform(EntityBehaviour& attack, const std::function<void()>& eachFrame = {});

    /// The objects of that pool which are in use.
    static std::vector<Ref<Object>> InUse(PoolObject kind);
    /// Health and shield that the player has lost since `FaceBoss`.
    int DamageTaken() const;

    Ref<BossEntity> boss;
};

}  // namespace duskar
